// SPDX-License-Identifier: GPL-3.0-or-later
#include "fixture.h"
#include <QMessageBox>
#include <QTemporaryDir>

#include <QRegularExpression>

#include "desktop/placement.h"
#include "platform/fonts.h"

#include <QScreen>

namespace tavi::testing {
namespace {

// Drives the real main window with synthetic mouse, key and input-method events and checks what
// the user would meet: geometry, menus, hints, focus, help and accessible names. Widgets are found
// by object name, so renaming one in the program breaks the lookups here. The fixtures build on
// each other: the plain window, then one with a Chinese lesson, then one whose exercises have each
// been opened once so that their screens exist. Menu entries are made when their menu first opens,
// so a test opens the menu before it looks an entry up.
class ShellTest : public ProgramTest {
  protected:
    QWidget *button(int menu) { return find(qPrintable(QStringLiteral("menuButton%1").arg(menu))); }
    MenuPanel *panel(int menu) { return find<MenuPanel>(qPrintable(QStringLiteral("menu%1").arg(menu))); }
    MenuEntry *entry(const char *name) { return find<MenuEntry>(name); }
    void openMenu(int menu) { QTest::mouseClick(button(menu), Qt::LeftButton); }
};

// The window with a Chinese lesson, for what needs a page of rows.
class ShellWithLesson : public ShellTest {
  protected:
    // The lesson is 4 characters repeated 40 times, 160 in all. At 33 characters to a row that
    // fills four rows and leaves 28 for a fifth.
    void prepareAppdir() override { writeDataFile("Gpz.tav", toGbk(QStringLiteral("中国人民").repeated(40)).c_str()); }
    RowEdit *rowBox(int row) { return find<RowEdit>(qPrintable(QStringLiteral("row%1").arg(row)), "chinesePage"); }
};

// The window with a lesson of every kind, for what looks at the screens of the exercises:
// each is made by its first exercise.
class ShellWithEveryScreen : public ShellWithLesson {
  protected:
    // The base call keeps the Chinese lesson; the other two files add an English text and a list
    // of two words, so that the exercises opened in SetUp() have something to show.
    void prepareAppdir() override
    {
        ShellWithLesson::prepareAppdir();
        writeDataFile("ywcj.tav", QByteArray("asdf jkl; ").repeated(20));
        writeDataFile("xxyy.eng", "apple*n.\r\nlast*adj.\r\n");
    }
    // Opens and leaves one exercise for each of the four screens. The visits come after the base
    // SetUp() because they need the window to exist.
    void SetUp() override
    {
        ShellWithLesson::SetUp();
        // Accepts any dialog that comes up in the loop, which would otherwise wait for a user. The
        // object has to outlive the loop, hence a named local and not a temporary.
        ModalAnswers reports([](QDialog &) { return int(QDialog::Accepted); });
        for (const auto &[menu, entry] : {std::pair{1, "highFrequencyEntry"}, std::pair{2, "englishBasicEntry"},
                                          std::pair{4, "primaryWordsEntry"}, std::pair{1, "radicalDrillEntry"}}) {
            chooseMenu(menu, entry);
            // The key goes to the widget that has the focus, as a real key press would, and leaves
            // the exercise before the next one is chosen.
            QTest::keyClick(form().focusWidget(), Qt::Key_Escape);
        }
        // A fatal failure in SetUp() keeps the test body from running, so no test goes on with an
        // exercise still open.
        ASSERT_TRUE(onStartScreen());
    }
};

TEST_F(ShellTest, WindowTakesItsSizeAndPlaceOnTheScreen)
{
    EXPECT_EQ(form().size(), QSize(640, 450));
    const QRect screen = form().screen()->geometry();
    // The origin is worked out from the screen's size alone, as if the screen began at 0,0. The
    // screen's own corner is added below: on a screen beginning at x 1920, an origin x of 100
    // means 2020 on the desktop.
    const Point origin = mainWindowOrigin({screen.width(), screen.height()}, {640, 450});
    EXPECT_EQ(form().pos(), QPoint(screen.x() + origin.x, screen.y() + origin.y));
    EXPECT_EQ(form().windowTitle(), "TaviType");
}

TEST_F(ShellWithEveryScreen, ControlsSitWhereTheLayoutPutsThem)
{
    // One expected control. Names such as toolBar occur on several screens, so a name is looked up
    // within its screen.
    struct Place {
        const char *screen; // nullptr: the window's own
        const char *name;
        QPoint at;  // in the window
        QSize size; // empty: sized by its content
    };
    // The numbers hang together, so change them together. The menu bar ends at 33 + 31 = 64, where
    // the start picture begins; the picture ends at 64 + 363 = 427, 23 above the window's lower
    // edge; the tool bars end at x 634 (450 + 184 and 370 + 264).
    const std::vector<Place> places{
        {"chinesePage", "modelLine1", {56, 100}, {}},
        {"chinesePage", "marks1", {56, 100}, {}},
        {"chinesePage", "modelLine6", {56, 320}, {}},
        {"chinesePage", "marks6", {56, 320}, {}},
        {"chinesePage", "row1", {56, 120}, {528, 18}},
        {"chinesePage", "row4", {56, 255}, {528, 18}},
        {"chinesePage", "row6", {56, 345}, {528, 18}},
        {"chinesePage", "codeHintBox", {35, 380}, {140, 37}},
        {"chinesePage", "toolBar", {450, 380}, {184, 31}}, // its frame inside the window
        {"chinesePage", "giveUpButton", {530, 380}, {}},
        {"chinesePage", "status", {200, 40}, {}},
        {"chinesePage", "clock", {300, 70}, {}},
        {"englishPage", "modelLine2", {56, 144}, {}},
        {"englishPage", "englishRow2", {56, 165}, {528, 18}},
        {"englishPage", "toolBar", {450, 190}, {184, 31}},
        {"englishPage", "keyboard", {40, 220}, {560, 190}},
        {"wordPage", "wordRow", {56, 120}, {528, 22}},
        {"wordPage", "wordMark", {585, 120}, {}},
        {"wordPage", "toolBar", {370, 180}, {264, 31}},
        {"radicalPage", "radicalMarks", {56, 125}, {}},
        {"radicalPage", "toolBar", {450, 200}, {184, 31}},
        {nullptr, "help", {552, 4}, {19, 14}},
        {nullptr, "min", {576, 6}, {19, 14}},
        {nullptr, "exit", {605, 6}, {19, 14}},
        {nullptr, "menuBar", {0, 33}, {640, 31}},
        {nullptr, "startPicture", {0, 64}, {640, 363}},
        {nullptr, "menu1", {7, 62}, {125, 339}},
        {nullptr, "menu2", {71, 62}, {125, 152}},
        {nullptr, "menu3", {142, 62}, {125, 65}},
        {nullptr, "menu4", {183, 62}, {145, 285}},
        {nullptr, "menu5", {239, 62}, {125, 131}},
        {nullptr, "menu6", {310, 62}, {125, 66}},
    };
    for (const Place &place : places) {
        // The start screen is up by now, so the exercise pages are checked while hidden; their
        // controls keep their geometry.
        QWidget *control = find(place.name, place.screen);
        ASSERT_NE(control, nullptr) << place.name;
        // mapTo() adds up the offsets of the parents in between, so the table holds window
        // coordinates however deeply a control is nested. A null screen is printed as (null) by
        // the test framework.
        EXPECT_EQ(control->mapTo(&form(), QPoint()), place.at) << place.screen << " " << place.name;
        // A `{}` in the table is a default QSize, -1 by -1, which counts as empty and skips the
        // check.
        if (!place.size.isEmpty()) {
            EXPECT_EQ(control->size(), place.size) << place.name;
        }
    }
    // The phrase lines of the hint share the second line of its box.
    EXPECT_EQ(find("codeHint3", "chinesePage")->pos(), QPoint(2, 18));
    EXPECT_EQ(find("codeHint4", "chinesePage")->pos(), QPoint(2, 18));
    QWidget *keys = find("radicalKeys", "radicalPage");
    // 450 - 23 = 427 is where the start picture ends; from there down the keys lie below the area
    // of the screens.
    EXPECT_GE(keys->mapTo(&form(), QPoint()).y(), form().height() - 23); // out of sight
}

// The typed row and the model line above it only match character for character if 33 characters of
// 16 pixels fill the row's 528 exactly.
TEST_F(ShellWithEveryScreen, AModelLineOfThirtyThreeCharactersIsExactlyAsWideAsItsRow)
{
    // A label of the test's own, given only the font of the real model line, so that its caption
    // can be chosen freely.
    GbkLabel line;
    line.setFont(find("modelLine1", "chinesePage")->font());
    // Checked before the widths, so that a failure caused by an unsuitable font shows up as such
    // and not only as a wrong number of pixels.
    EXPECT_TRUE(fonts::drawsCjkDoubleWidth(line.font()));
    EXPECT_EQ(line.font().pixelSize(), 16);
    EXPECT_EQ(find("wordRow", "wordPage")->font().pixelSize(), 20);
    GbkString characters;
    for (int i = 0; i < 33; ++i)
        characters += "\xB0\xA1"; // 啊
    line.setCaption(characters);
    EXPECT_EQ(line.width(), find("row1", "chinesePage")->width());
    // A red overlay of blanks and one wrong character covers the model cell for cell, and
    // the cross marks of the radical drill stand each under one character.
    GbkLabel overlay;
    overlay.setFont(line.font());
    overlay.setCaption("\xA1\xA1\xA1\xA1\xB0\xA1");
    // Three characters' share of the line: 3 * 528 / 33 = 48 pixels. Multiplying first keeps the
    // integer division exact.
    EXPECT_EQ(overlay.width(), 3 * line.width() / 33);
    overlay.setCaption("\xA1\xC1\xA1\xC1\xA1\xFC"); // × × ↑
    EXPECT_EQ(overlay.width(), 3 * line.width() / 33);
    // The caption is held as GBK bytes, but a screen reader has to get the marks as Unicode text.
    EXPECT_EQ(accessibleName(&overlay), QStringLiteral("××↑"));
}

TEST_F(ShellTest, StartScreenShowsOnlyTheChrome)
{
    EXPECT_TRUE(onStartScreen());
    for (const char *screen : {"chinesePage", "englishPage", "wordPage", "radicalPage"}) {
        // A plain findChild(), because a page that has not been made yet gives null here, and that
        // counts as not shown.
        const auto *page = form().findChild<QWidget *>(QLatin1String(screen)); // made by its first exercise
        EXPECT_TRUE(!page || !page->isVisible()) << screen;
    }
    for (int panel = 1; panel <= 6; ++panel)
        EXPECT_TRUE(find(qPrintable(QStringLiteral("menu%1").arg(panel)))->isHidden());
    EXPECT_FALSE(clock()->isActive());
    EXPECT_EQ(form().exercise(), nullptr);
    // This program folder has no code tables, but nothing has asked for a code yet.
    EXPECT_EQ(hint(), "");
    EXPECT_EQ(find<StatusBar>("statusBar")->panelText(0), gbk("系统提示:"));
}

// Supplies two code tables that differ in encoding and line ends, and leaves out the others. A
// table that could not be read would turn up in the message the test compares.
class StartUpTest : public ProgramTest {
  protected:
    void prepareAppdir() override
    {
        writeDataFile("tavi.sy1", "\xCD\xF5     gggg\n"); // 王, LF only
        writeDataFile("tavi.sy3", "\xEF\xBB\xBF"
                                  "中国人klww\r\n"); // UTF-8 with a mark
    }
};

TEST_F(StartUpTest, EachCodeTableLoadsOnItsOwnWhenFirstNeededAndAMissingOneIsNamed)
{
    chooseMenu(5, "historyEntry"); // its lists of mistakes show codes
    // tavi.sy1 and tavi.sy3 are not named, which shows that both formats were read and that a
    // missing neighbour did not stop them.
    EXPECT_EQ(hint(), gbk("无法使用码表文件 tavi.sy2、tavi.sy4、tavi.jm，五笔提示不全。"));
}

// Gives the numbers of the open menus in rising order. isHidden() looks at the panel's own flag,
// not at its parents, so the answer holds even when the window is closed or minimised. The result
// of findChild() is used unchecked: the six panels must exist before any menu is opened.
std::vector<int> openPanels(const MainWindow &f)
{
    std::vector<int> open;
    for (int i = 1; i <= 6; ++i)
        if (!f.findChild<MenuPanel *>(QStringLiteral("menu%1").arg(i))->isHidden())
            open.push_back(i);
    return open;
}

TEST_F(ShellTest, OneMenuAtATimeAndAButtonNeverClosesItsOwn)
{
    MainWindow &f = form();
    openMenu(1);
    EXPECT_EQ(openPanels(f), std::vector<int>{1});
    openMenu(2);
    EXPECT_EQ(openPanels(f), std::vector<int>{2});
    // A second click on the same button must leave its menu open; the button does not toggle.
    openMenu(2);
    EXPECT_EQ(openPanels(f), std::vector<int>{2});
    // Starts with menu 2 open, so each click in this round, the first included, has to close
    // another menu and open its own.
    for (int menu = 1; menu <= 6; ++menu) {
        openMenu(menu);
        EXPECT_EQ(openPanels(f), std::vector<int>{menu});
    }
}

// Every entry can be seen and clicked: none lies past the bottom of its panel.
TEST_F(ShellTest, EveryMenuEntryLiesInsideItsPanel)
{
    MainWindow &f = form();
    int entries = 0;
    for (int menu = 1; menu <= 6; ++menu) {
        openMenu(menu);
        auto *panel = f.findChild<QWidget *>(QStringLiteral("menu%1").arg(menu));
        ASSERT_NE(panel, nullptr);
        // Searches the whole tree below the panel, since the entries are not its direct children.
        // An entry whose object name does not end in "Entry" would go unchecked.
        for (const QWidget *entry : panel->findChildren<QWidget *>(QRegularExpression(QStringLiteral("Entry$")))) {
            // Position in the panel's coordinates; pos() alone would be relative to the entry's
            // direct parent.
            const QRect inPanel(entry->mapTo(panel, QPoint()), entry->size());
            EXPECT_TRUE(panel->rect().contains(inPanel)) << entry->objectName().toStdString();
            ++entries;
        }
    }
    // Guards against an empty pass: if the name pattern matched nothing, the loop would check
    // nothing and still succeed.
    EXPECT_GT(entries, 20);
}

TEST_F(ShellTest, PressesOnTheBackgroundCloseTheMenusPressesOnAMenuDoNot)
{
    MainWindow &f = form();
    openMenu(1); // its entries are made when it first opens
    QWidget *spacer = nullptr;
    // A spacer is a label without a caption. Any one will do; the loop keeps the last.
    for (QObject *child : panel(1)->inner()->children())
        if (auto *label = qobject_cast<GbkLabel *>(child); label && label->caption().empty())
            spacer = label;
    ASSERT_NE(spacer, nullptr);

    // Qt hands a press that a widget ignores on to its parent. If one from inside a menu got as
    // far as the window, it would close the menus, as the second half of the test shows. The casts
    // give the list one element type.
    for (QWidget *inert : {static_cast<QWidget *>(panel(1)), static_cast<QWidget *>(panel(1)->strip()), spacer}) {
        openMenu(1);
        // Only a press, with no release: the menus react to the button going down.
        QTest::mousePress(inert, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
        EXPECT_EQ(openPanels(f), std::vector<int>{1}) << inert->metaObject()->className();
    }
    const std::vector<QWidget *> closers{find("startPicture"), find("titleStrip"), find("menuBar"), &f};
    for (QWidget *closer : closers) {
        // Opened again in each round, because the press before has closed it.
        openMenu(1);
        // Bottom right of the bare toolbar, clear of its buttons; the window itself has a
        // bare edge only where nothing covers it, so it gets the event directly.
        QTest::mousePress(closer, Qt::LeftButton, Qt::NoModifier, QPoint(closer->width() - 3, closer->height() - 3));
        EXPECT_TRUE(openPanels(f).empty()) << closer->metaObject()->className();
    }
}

TEST_F(ShellWithEveryScreen, EveryControlWritesItsHint)
{
    for (int menu = 1; menu <= 6; ++menu)
        openMenu(menu); // a menu's entries are made when it first opens
    const std::vector<std::pair<QWidget *, const char *>> hints{
        {find("titleStrip"), "欢迎使用TaviXp中英文打字练习软件..."},
        {find("startPicture"), "欢迎使用TaviXp中英文打字练习软件..."},
        {find("menuBar"), "欢迎使用TaviXp中英文打字练习软件..."},
        {button(1), "中文练习选单..."},
        {button(2), "英文练习选单..."},
        {button(3), "测试选单..."},
        {button(4), "背单词选单..."},
        {button(5), "系统设置选单..."},
        {button(6), "帮助选单..."},
        {find("exit"), "关闭系统..."},
        {find("min"), "最小化系统..."},
        {entry("minimiseEntry"), "最小化系统..."},
        {find("help"), "调出帮助系统..."},
        {entry("helpEntry"), "调出帮助系统..."},
        {entry("radicalDrillEntry"), "单击进入字根练习..."},
        {entry("highFrequencyEntry"), "单击此键进入高频字练习状态..."},
        {entry("shortCodes2Entry"), "单击此键进入二级简码练习状态..."},
        {entry("shortCodes3Entry"), "单击此键进入三级简码练习状态..."},
        {entry("phrases2Entry"), "单击此键进入二字词组练习状态..."},
        {entry("phrases3Entry"), "单击此键进入三字词组练习状态..."},
        {entry("phrases4Entry"), "单击此键进入四字词组练习状态..."},
        {entry("chineseArticleEntry"), "单击此键进入文章练习状态..."},
        {entry("englishBasicEntry"), "单击进入英文初级指法练习..."},
        {entry("englishMiddleEntry"), "单击进入英文中级指法练习..."},
        {entry("englishAdvancedEntry"), "单击进入英文高级指法练习..."},
        {entry("englishArticleEntry"), "单击进入英文文章练习..."},
        {entry("randomTestEntry"), "单击进入中文随机测试..."},
        {entry("orderedTestEntry"), "单击进入中文顺序测试..."},
        {entry("primaryWordsEntry"), "单击进入小学英文单词练习..."},
        {entry("juniorWordsEntry"), "单击进入初中英文单词练习..."},
        {entry("seniorWordsEntry"), "单击进入高中英文单词练习..."},
        {entry("college4WordsEntry"), "单击进入大学英语1-4级单词练习..."},
        {entry("college6WordsEntry"), "单击进入大学英语5-6级单词练习..."},
        {entry("gmatWordsEntry"), "单击进入GMAT单词练习..."},
        {entry("greWordsEntry"), "单击进入GRE单词练习..."},
        {entry("toeflWordsEntry"), "单击进入托福600分单词练习..."},
        {entry("sentencesEntry"), "单击进入语句练习..."},
        {entry("settingsEntry"), "单击此键可进行系统设置..."},
        {entry("quitEntry"), "退出系统..."},
        {entry("historyEntry"), "查看成绩记录和易错字..."},
        {entry("weakDrillEntry"), "单击此键进入易错字练习状态..."},
        {entry("aboutEntry"), "关于本软件..."},
        {find("nextPage", "chinesePage"), "选择下一页练习内容..."},
        {find("nextPage", "englishPage"), "选择下一页练习内容..."},
        {find("nextPage", "radicalPage"), "选择下一页练习内容..."},
        {find("quit", "chinesePage"), "退出练习..."},
        {find("quit", "englishPage"), "退出练习..."},
        {find("quit", "wordPage"), "退出练习..."},
        {find("quit", "radicalPage"), "退出练习..."},
        {find("giveUpButton", "chinesePage"), "退出练习..."},
        {find("previousWord", "wordPage"), "上一个单词..."},
        {find("nextWord", "wordPage"), "下一个单词..."},
    };
    GbkString previous = gbk("none yet");
    for (const auto &[control, text] : hints) {
        // Puts a foreign text in place before each control. Without it, controls that share a
        // hint, such as the title strip, the start picture and the menu bar, would pass on the
        // text left by the one before.
        form().showHint(previous);
        moveMouseOver(control);
        EXPECT_EQ(hint(), gbk(text)) << text;
    }
}

TEST_F(ShellWithEveryScreen, ThingsWithoutAHintLeaveTheLastOne)
{
    openMenu(1);
    moveMouseOver(entry("highFrequencyEntry"));
    const GbkString entryHint = hint();
    // The element type is spelled out because the pointers are of different widget classes, from
    // which the compiler could not deduce one.
    for (QWidget *silent :
         std::initializer_list<QWidget *>{panel(1)->strip(), panel(1), find("statusBar"),
                                          find("modelLine1", "chinesePage"), find("row1", "chinesePage")}) {
        moveMouseOver(silent);
        EXPECT_EQ(hint(), entryHint) << silent->metaObject()->className();
    }
}

TEST_F(ShellTest, MenuEntriesTurnBlueUnderThePointer)
{
    openMenu(1);
    MenuEntry *drill = entry("highFrequencyEntry");
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), drill->mapToGlobal(QPointF(2, 2)));
    // sendEvent() returns once the event has been handled, so the colour can be read at once and
    // the event can live on the stack.
    QApplication::sendEvent(drill, &enter);
    EXPECT_EQ(drill->textColor(), QColor(0, 0, 255));
    // Only the entry under the pointer changes; its neighbour stays black.
    EXPECT_EQ(entry("shortCodes2Entry")->textColor(), QColor(0, 0, 0));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(drill, &leave);
    EXPECT_EQ(drill->textColor(), QColor(0, 0, 0));
}

TEST_F(ShellWithLesson, EnterActsAsTabAndInsertsNothing)
{
    chooseMenu(1, "highFrequencyEntry");
    QTest::keyClick(rowBox(1), Qt::Key_A);
    QTest::keyClick(rowBox(1), Qt::Key_Return);
    EXPECT_EQ(rowBox(1)->text(), QStringLiteral("ａ")); // a Chinese row takes letters full-width
    // Where Enter went is remembered and then compared with where Tab goes from the same row, so
    // the test need not name the widget.
    QWidget *afterEnter = form().focusWidget();
    rowBox(1)->setFocus();
    QTest::keyClick(rowBox(1), Qt::Key_Tab);
    EXPECT_EQ(form().focusWidget(), afterEnter);
    // With the second row open, Enter (the keypad's too) goes there.
    QInputMethodEvent commit;
    // 3 * 11 - 1 = 32 characters, which with the letter already typed make 33: the row is full and
    // the second one opens.
    commit.setCommitString(QStringLiteral("国人民").repeated(11).chopped(1));
    QApplication::sendEvent(rowBox(1), &commit);
    ASSERT_TRUE(rowBox(2)->hasFocus());
    rowBox(1)->setFocus();
    QTest::keyClick(rowBox(1), Qt::Key_Enter);
    EXPECT_TRUE(rowBox(2)->hasFocus());
    EXPECT_EQ(rowBox(2)->text(), "");
}

TEST_F(ShellTest, QuitFromTheMenuClosesTheWindowWithTheMenuStillOpen)
{
    openMenu(5);
    QTest::mouseClick(entry("quitEntry"), Qt::LeftButton);
    EXPECT_FALSE(form().isVisible());
    // Looks at the panel's own flag. isVisible() would be false here in any case, since the window
    // around it is closed.
    EXPECT_FALSE(panel(5)->isHidden());
}

TEST_F(ShellTest, MinimiseFromTheMenuOrTheTitleMinimisesTheProgram)
{
    // The menu entry closes the menus first; the title button leaves them as they are.
    openMenu(5); // its entries are made when it first opens
    const std::vector<std::pair<QWidget *, std::vector<int>>> ways{{entry("minimiseEntry"), {}}, {find("min"), {5}}};
    for (const auto &[control, menusAfter] : ways) {
        // Undoes the minimising of the round before. The menu is opened again too, because the
        // first way closes it.
        form().showNormal();
        openMenu(5);
        QTest::mouseClick(control, Qt::LeftButton);
        EXPECT_TRUE(form().isMinimized());
        EXPECT_EQ(openPanels(form()), menusAfter);
    }
}

TEST_F(ShellTest, TheCloseButtonClosesTheWindow)
{
    QTest::mouseClick(find("exit"), Qt::LeftButton);
    EXPECT_FALSE(form().isVisible());
}

// The desktop's opener as a script of the test's: it notes the file it is given and exits
// with `status` (3: no program for the file, as xdg-open says).
class FakeOpener {
  public:
    // Saves PATH, then replaces it with the script's folder alone, so that the system's own opener
    // cannot be found. The script still runs, since it names /bin/sh in full and uses only what
    // the shell has built in.
    FakeOpener(const QString &folder, int status) : folder_(folder), path_(qgetenv("PATH"))
    {
        QFile script(folder + "/xdg-open");
        script.open(QIODevice::WriteOnly);
        // Each call adds one line with its first argument. With status 3 the last line of the
        // script reads `exit 3`.
        script.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$1\" >> '%1/opened'\nexit %2\n")
                         .arg(folder)
                         .arg(status)
                         .toUtf8());
        // Closed before use: this writes out the buffered text, and Linux refuses to run a file
        // that is still open for writing.
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("PATH", folder.toUtf8());
    }
    // Puts PATH back for whatever runs next in this process.
    ~FakeOpener() { qputenv("PATH", path_); }
    // One item for each call of the script. Until the first call there is no file; reading then
    // gives nothing and the list is empty, so a test can poll this.
    QStringList opened() const
    {
        QFile file(folder_ + "/opened");
        file.open(QIODevice::ReadOnly);
        return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }

  private:
    QString folder_;
    QByteArray path_;
};

TEST_F(ShellTest, HelpClosesTheMenusAndHandsTheHelpPageToTheDesktop)
{
    writeDataFile("HELP.html", "<html></html>");
    const QString help = appdir() + "/HELP.html";
    // One round where the opener succeeds and one where it finds no program. The opener is
    // declared after its folder, so PATH is restored before the folder is removed.
    for (const int status : {0, 3}) {
        QTemporaryDir bin;
        FakeOpener opener(bin.path(), status);
        QStringList said;
        ModalAnswers answers([&said](QDialog &dialog) {
            // The cast is unchecked: the dialogs met in this test have to be message boxes.
            said << static_cast<QMessageBox &>(dialog).text();
            return int(QMessageBox::Ok);
        });
        openMenu(6);
        QTest::mouseClick(entry("helpEntry"), Qt::LeftButton);
        EXPECT_TRUE(openPanels(form()).empty());
        // The script runs as a process of its own, so its note may come some time after the click.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !opener.opened().isEmpty(); }, 3000)) << status;
        // Comparing the whole list also shows that the page was handed over just once.
        EXPECT_EQ(opener.opened(), QStringList{help});
        // No program took it: the learner is told where the page is.
        if (status != 0)
            ASSERT_TRUE(QTest::qWaitFor([&] { return !said.isEmpty(); }, 3000));
        else
            QTest::qWait(200);
        // After a success the pause of 200 ms gives a wrong message time to appear; checked at
        // once, its absence would prove little.
        EXPECT_EQ(said.isEmpty(), status == 0) << status;
        if (!said.isEmpty()) {
            EXPECT_TRUE(said[0].contains(help)) << said[0].toStdString();
            EXPECT_TRUE(said[0].contains(QStringLiteral("没有能打开帮助的程序"))) << said[0].toStdString();
        }
    }
}

TEST_F(ShellTest, HelpWithoutItsPageSaysWhichFileIsMissing)
{
    QStringList said;
    ModalAnswers answers([&said](QDialog &dialog) {
        said << static_cast<QMessageBox &>(dialog).text();
        return int(QMessageBox::Ok);
    });
    QFile::remove(appdir() + "/HELP.html");
    QTest::mouseClick(find("help"), Qt::LeftButton);
    // No waiting here, unlike with a failed opener: the missing page is reported within the click
    // itself. The assertion also protects said[0] below.
    ASSERT_EQ(said.size(), 1);
    EXPECT_EQ(said[0], QStringLiteral("找不到帮助文件“%1”。").arg(appdir() + "/HELP.html"));
}

TEST_F(ShellWithLesson, ScreenReadersReadCaptionsRowsAndButtons)
{
    chooseMenu(1, "highFrequencyEntry");
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("王中"));
    QApplication::sendEvent(rowBox(1), &commit);
    auto *line = find<GbkLabel>("modelLine1", "chinesePage");
    auto *hintLine = find<GbkLabel>("codeHint1", "chinesePage");
    // The two lesson captions are read from the labels themselves, as they depend on the lesson.
    // The leading space of the menu entry is part of its name.
    const std::vector<std::pair<QObject *, QString>> names{
        {entry("highFrequencyEntry"), QStringLiteral(" 高频字")},
        {line, toQt(line->caption())},
        {hintLine, toQt(hintLine->caption())},
        {button(1), QStringLiteral("中文练习")},
        {find("exit"), QStringLiteral("关闭")},
        {find("giveUpButton", "chinesePage"), QStringLiteral("退出练习")},
        {find<StatusBar>("statusBar")->panel(0), QStringLiteral("系统提示:")},
    };
    // An empty caption would equal an empty name and prove nothing.
    EXPECT_FALSE(line->caption().empty());
    for (const auto &[object, name] : names)
        EXPECT_EQ(accessibleName(object), name);
    QAccessibleInterface *row = QAccessible::queryAccessibleInterface(rowBox(1));
    ASSERT_NE(row, nullptr);
    // What was typed is offered as the row's value, not as its name.
    EXPECT_EQ(row->text(QAccessible::Value), QStringLiteral("王中"));
}

} // namespace
} // namespace tavi::testing
