#include "fixture.h"

#include "placement.h"
#include "platform/fonts.h"

#include <QDesktopServices>
#include <QScreen>
#include <QUrl>

namespace tavi::testing {
namespace {

class ShellTest : public ProgramTest {
  protected:
    QWidget *button(int menu) { return find(qPrintable(QStringLiteral("ToolButton%1").arg(menu))); }
    MenuPanel *panel(int menu) { return find<MenuPanel>(qPrintable(QStringLiteral("Panel%1").arg(menu))); }
    MenuEntry *entry(const char *name) { return find<MenuEntry>(name); }
    void openMenu(int menu) { QTest::mouseClick(button(menu), Qt::LeftButton); }
};

// The window with a Chinese lesson, for what needs a page of rows.
class ShellWithLesson : public ShellTest {
  protected:
    void prepareAppdir() override { writeDataFile("Gpz.tav", toGbk(QStringLiteral("中国人民").repeated(40)).c_str()); }
    RowEdit *text(int row) { return find<RowEdit>(qPrintable(QStringLiteral("text%1").arg(row)), "chinesePage"); }
};

TEST_F(ShellTest, WindowTakesItsSizeAndPlaceOnTheScreen)
{
    EXPECT_EQ(form().size(), QSize(640, 450));
    const QRect screen = form().screen()->geometry();
    const Point origin = mainWindowOrigin({screen.width(), screen.height()}, {640, 450});
    EXPECT_EQ(form().pos(), QPoint(screen.x() + origin.x, screen.y() + origin.y));
    EXPECT_EQ(form().windowTitle(), "TaviType");
}

TEST_F(ShellTest, ControlsSitWhereTheLayoutPutsThem)
{
    struct Place {
        const char *screen; // nullptr: the window's own
        const char *name;
        QPoint at;  // in the window
        QSize size; // empty: sized by its content
    };
    const std::vector<Place> places{
        {"chinesePage", "put1", {56, 100}, {}},
        {"chinesePage", "pd1", {56, 100}, {}},
        {"chinesePage", "put6", {56, 320}, {}},
        {"chinesePage", "pd6", {56, 320}, {}},
        {"chinesePage", "text1", {56, 120}, {528, 18}},
        {"chinesePage", "text4", {56, 255}, {528, 18}},
        {"chinesePage", "text6", {56, 345}, {528, 18}},
        {"chinesePage", "Panel14", {35, 380}, {140, 37}},
        {"chinesePage", "toolBar", {450, 380}, {250, 31}},
        {"chinesePage", "SpeedButton4", {530, 380}, {}},
        {"chinesePage", "dqzt2", {200, 40}, {}},
        {"chinesePage", "time2", {300, 70}, {}},
        {"englishPage", "put2", {56, 144}, {}},
        {"englishPage", "entext2", {56, 165}, {528, 18}},
        {"englishPage", "toolBar", {450, 190}, {250, 31}},
        {"englishPage", "jpimage", {40, 220}, {560, 190}},
        {"wordPage", "bdcput", {56, 120}, {528, 22}},
        {"wordPage", "bdcpd", {585, 120}, {}},
        {"wordPage", "toolBar", {370, 180}, {300, 31}},
        {"radicalPage", "zgwiev", {56, 125}, {}},
        {"radicalPage", "toolBar", {450, 200}, {250, 31}},
        {nullptr, "help", {552, 4}, {19, 14}},
        {nullptr, "min", {576, 6}, {19, 14}},
        {nullptr, "exit", {605, 6}, {19, 14}},
        {nullptr, "ToolBar1", {0, 33}, {640, 31}},
        {nullptr, "Image8", {0, 64}, {640, 363}},
        {nullptr, "Panel1", {7, 62}, {125, 281}},
        {nullptr, "Panel2", {71, 62}, {125, 125}},
        {nullptr, "Panel3", {142, 62}, {125, 65}},
        {nullptr, "Panel4", {183, 62}, {145, 285}},
        {nullptr, "Panel5", {239, 62}, {125, 131}},
        {nullptr, "Panel6", {310, 62}, {125, 66}},
    };
    for (const Place &place : places) {
        QWidget *control = find(place.name, place.screen);
        ASSERT_NE(control, nullptr) << place.name;
        EXPECT_EQ(control->mapTo(&form(), QPoint()), place.at) << place.screen << " " << place.name;
        if (!place.size.isEmpty()) {
            EXPECT_EQ(control->size(), place.size) << place.name;
        }
    }
    // The phrase lines of the hint share the second line of its box.
    EXPECT_EQ(find("wb3", "chinesePage")->pos(), QPoint(2, 18));
    EXPECT_EQ(find("wb4", "chinesePage")->pos(), QPoint(2, 18));
    QWidget *keys = find("zgput", "radicalPage");
    EXPECT_GE(keys->mapTo(&form(), QPoint()).y(), form().height() - 23); // out of sight
}

TEST_F(ShellTest, AModelLineOfThirtyThreeCharactersIsExactlyAsWideAsItsRow)
{
    GbkLabel line;
    line.setFont(find("put1", "chinesePage")->font());
    EXPECT_TRUE(fonts::drawsCjkDoubleWidth(line.font()));
    EXPECT_EQ(line.font().pixelSize(), 16);
    EXPECT_EQ(find("bdcput", "wordPage")->font().pixelSize(), 20);
    GbkString characters;
    for (int i = 0; i < 33; ++i)
        characters += "\xB0\xA1"; // 啊
    line.setCaption(characters);
    EXPECT_EQ(line.width(), find("text1", "chinesePage")->width());
    // A red overlay of blanks and one wrong character covers the model cell for cell, and
    // the cross marks of the radical drill stand each under one character.
    GbkLabel overlay;
    overlay.setFont(line.font());
    overlay.setCaption("\xA1\xA1\xA1\xA1\xB0\xA1");
    EXPECT_EQ(overlay.width(), 3 * line.width() / 33);
    overlay.setCaption("\xA1\xC1\xA1\xC1\xA1\xFC"); // × × ↑
    EXPECT_EQ(overlay.width(), 3 * line.width() / 33);
    EXPECT_EQ(accessibleName(&overlay), QStringLiteral("××↑"));
}

TEST_F(ShellTest, StartScreenShowsOnlyTheChrome)
{
    EXPECT_TRUE(onStartScreen());
    for (const char *screen : {"chinesePage", "englishPage", "wordPage", "radicalPage"})
        EXPECT_FALSE(find(screen)->isVisible()) << screen;
    for (int panel = 1; panel <= 6; ++panel)
        EXPECT_TRUE(find(qPrintable(QStringLiteral("Panel%1").arg(panel)))->isHidden());
    EXPECT_FALSE(clock()->isActive());
    EXPECT_EQ(form().exercise(), nullptr);
    // This program folder has no code tables: the status bar says so, once.
    EXPECT_EQ(hint(), gbk("无法使用码表文件 tavi.sy1、tavi.sy2、tavi.sy3、tavi.sy4、tavi.jm，五笔提示不全。"));
    EXPECT_EQ(find<StatusBar>("StatusBar1")->panelText(0), gbk("系统提示:"));
}

class StartUpTest : public ProgramTest {
  protected:
    void prepareAppdir() override
    {
        writeDataFile("tavi.sy1", "\xCD\xF5     gggg\n"); // 王, LF only
        writeDataFile("tavi.sy3", "\xEF\xBB\xBF"
                                  "中国人klww\r\n"); // UTF-8 with a mark
    }
};

TEST_F(StartUpTest, EachCodeTableLoadsOnItsOwnAndAMissingOneIsNamed)
{
    EXPECT_EQ(hint(), gbk("无法使用码表文件 tavi.sy2、tavi.sy4、tavi.jm，五笔提示不全。"));
}

std::vector<int> openPanels(const TForm1 &f)
{
    std::vector<int> open;
    for (int i = 1; i <= 6; ++i)
        if (!f.findChild<MenuPanel *>(QStringLiteral("Panel%1").arg(i))->isHidden())
            open.push_back(i);
    return open;
}

TEST_F(ShellTest, OneMenuAtATimeAndAButtonNeverClosesItsOwn)
{
    TForm1 &f = form();
    openMenu(1);
    EXPECT_EQ(openPanels(f), std::vector<int>{1});
    openMenu(2);
    EXPECT_EQ(openPanels(f), std::vector<int>{2});
    openMenu(2);
    EXPECT_EQ(openPanels(f), std::vector<int>{2});
    for (int menu = 1; menu <= 6; ++menu) {
        openMenu(menu);
        EXPECT_EQ(openPanels(f), std::vector<int>{menu});
    }
}

TEST_F(ShellTest, PressesOnTheBackgroundCloseTheMenusPressesOnAMenuDoNot)
{
    TForm1 &f = form();
    QWidget *spacer = nullptr;
    for (QObject *child : panel(1)->inner()->children())
        if (auto *label = qobject_cast<GbkLabel *>(child); label && label->caption().empty())
            spacer = label;
    ASSERT_NE(spacer, nullptr);

    for (QWidget *inert : {static_cast<QWidget *>(panel(1)), static_cast<QWidget *>(panel(1)->strip()), spacer}) {
        openMenu(1);
        QTest::mousePress(inert, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
        EXPECT_EQ(openPanels(f), std::vector<int>{1}) << inert->metaObject()->className();
    }
    const std::vector<QWidget *> closers{find("Image8"), find("Image1"), find("ToolBar1"), &f};
    for (QWidget *closer : closers) {
        openMenu(1);
        // Bottom right of the bare toolbar, clear of its buttons; the window itself has a
        // bare edge only where nothing covers it, so it gets the event directly.
        QTest::mousePress(closer, Qt::LeftButton, Qt::NoModifier, QPoint(closer->width() - 3, closer->height() - 3));
        EXPECT_TRUE(openPanels(f).empty()) << closer->metaObject()->className();
    }
}

TEST_F(ShellTest, EveryControlWritesItsHint)
{
    const std::vector<std::pair<QWidget *, const char *>> hints{
        {find("Image1"), "欢迎使用TaviXp中英文打字练习软件..."},
        {find("Image8"), "欢迎使用TaviXp中英文打字练习软件..."},
        {find("ToolBar1"), "欢迎使用TaviXp中英文打字练习软件..."},
        {button(1), "中文练习选单..."},
        {button(2), "英文练习选单..."},
        {button(3), "测试选单..."},
        {button(4), "背单词选单..."},
        {button(5), "系统设置选单..."},
        {button(6), "帮助选单..."},
        {find("exit"), "关闭系统..."},
        {find("min"), "最小化系统..."},
        {entry("Label8"), "最小化系统..."},
        {find("help"), "调出帮助系统..."},
        {entry("Label3"), "调出帮助系统..."},
        {entry("Label49"), "单击进入字根练习..."},
        {entry("Label44"), "单击此键进入高频字练习状态..."},
        {entry("Label47"), "单击此键进入二级简码练习状态..."},
        {entry("Label46"), "单击此键进入三级简码练习状态..."},
        {entry("Label40"), "单击此键进入二字词组练习状态..."},
        {entry("Label48"), "单击此键进入三字词组练习状态..."},
        {entry("Label37"), "单击此键进入四字词组练习状态..."},
        {entry("Label52"), "单击此键进入文章练习状态..."},
        {entry("Label31"), "单击进入英文初级指法练习..."},
        {entry("Label33"), "单击进入英文中级指法练习..."},
        {entry("Label34"), "单击进入英文高级指法练习..."},
        {entry("Label32"), "单击进入英文文章练习..."},
        {entry("Label28"), "单击进入中文随机测试..."},
        {entry("Label27"), "单击进入中文顺序测试..."},
        {entry("Label22"), "单击进入小学英文单词练习..."},
        {entry("Label17"), "单击进入初中英文单词练习..."},
        {entry("Label21"), "单击进入高中英文单词练习..."},
        {entry("Label20"), "单击进入大学英文1-4级单词练习..."},
        {entry("Label19"), "单击进入大学英文5-6级单词练习..."},
        {entry("Label13"), "单击进入GMAT单词练习..."},
        {entry("Label10"), "单击进入GRE单词练习..."},
        {entry("Label25"), "单击进入托福600分单词练习..."},
        {entry("Label12"), "单击进入语句练习..."},
        {entry("Label6"), "单击此键可进行系统设置..."},
        {entry("Label7"), "退出系统..."},
        {entry("historyEntry"), "查看成绩记录和易错字..."},
        {entry("weakDrillEntry"), "单击此键进入易错字练习状态..."},
        {entry("Label2"), "关于本软件..."},
        {find("nextPage", "chinesePage"), "选择下一页练习内容..."},
        {find("nextPage", "englishPage"), "选择下一页练习内容..."},
        {find("nextPage", "radicalPage"), "选择下一页练习内容..."},
        {find("quit", "chinesePage"), "退出练习..."},
        {find("quit", "englishPage"), "退出练习..."},
        {find("quit", "wordPage"), "退出练习..."},
        {find("quit", "radicalPage"), "退出练习..."},
        {find("SpeedButton4", "chinesePage"), "退出练习..."},
        {find("previousWord", "wordPage"), "上一个单词..."},
        {find("nextWord", "wordPage"), "下一个单词..."},
    };
    GbkString previous = gbk("none yet");
    for (const auto &[control, text] : hints) {
        form().showHint(previous);
        moveMouseOver(control);
        EXPECT_EQ(hint(), gbk(text)) << text;
    }
}

TEST_F(ShellTest, ThingsWithoutAHintLeaveTheLastOne)
{
    openMenu(1);
    moveMouseOver(entry("Label44"));
    const GbkString entryHint = hint();
    for (QWidget *silent :
         std::initializer_list<QWidget *>{panel(1)->strip(), panel(1), find("StatusBar1"), find("put1", "chinesePage"),
                                          find("text1", "chinesePage")}) {
        moveMouseOver(silent);
        EXPECT_EQ(hint(), entryHint) << silent->metaObject()->className();
    }
}

TEST_F(ShellTest, MenuEntriesTurnBlueUnderThePointer)
{
    openMenu(1);
    MenuEntry *drill = entry("Label44");
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), drill->mapToGlobal(QPointF(2, 2)));
    QApplication::sendEvent(drill, &enter);
    EXPECT_EQ(drill->textColor(), QColor(0, 0, 255));
    EXPECT_EQ(entry("Label47")->textColor(), QColor(0, 0, 0));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(drill, &leave);
    EXPECT_EQ(drill->textColor(), QColor(0, 0, 0));
}

TEST_F(ShellWithLesson, EnterActsAsTabAndInsertsNothing)
{
    chooseMenu(1, "Label44");
    QTest::keyClick(text(1), Qt::Key_A);
    QTest::keyClick(text(1), Qt::Key_Return);
    EXPECT_EQ(text(1)->text(), QStringLiteral("ａ")); // a Chinese row takes letters full-width
    QWidget *afterEnter = form().focusWidget();
    text(1)->setFocus();
    QTest::keyClick(text(1), Qt::Key_Tab);
    EXPECT_EQ(form().focusWidget(), afterEnter);
    // With the second row open, Enter (the keypad's too) goes there.
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("国人民").repeated(11).chopped(1));
    QApplication::sendEvent(text(1), &commit);
    ASSERT_TRUE(text(2)->hasFocus());
    text(1)->setFocus();
    QTest::keyClick(text(1), Qt::Key_Enter);
    EXPECT_TRUE(text(2)->hasFocus());
    EXPECT_EQ(text(2)->text(), "");
}

TEST_F(ShellTest, QuitFromTheMenuClosesTheWindowWithTheMenuStillOpen)
{
    openMenu(5);
    QTest::mouseClick(entry("Label7"), Qt::LeftButton);
    EXPECT_FALSE(form().isVisible());
    EXPECT_FALSE(panel(5)->isHidden());
}

TEST_F(ShellTest, MinimiseFromTheMenuOrTheTitleMinimisesTheProgram)
{
    // The menu entry closes the menus first; the title button leaves them as they are.
    const std::vector<std::pair<QWidget *, std::vector<int>>> ways{{entry("Label8"), {}}, {find("min"), {5}}};
    for (const auto &[control, menusAfter] : ways) {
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

class UrlCatcher : public QObject {
    Q_OBJECT
  public:
    QList<QUrl> opened;
  public slots:
    void open(const QUrl &url) { opened.append(url); }
};

TEST_F(ShellTest, HelpClosesTheMenusAndHandsTheHelpPageToTheDesktop)
{
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler("file", &catcher, "open");
    openMenu(6);
    QTest::mouseClick(entry("Label3"), Qt::LeftButton);
    QTest::mouseClick(find("help"), Qt::LeftButton);
    QDesktopServices::unsetUrlHandler("file");
    EXPECT_TRUE(openPanels(form()).empty());
    const QUrl page = QUrl::fromLocalFile(appdir() + "/HELP.html");
    EXPECT_EQ(catcher.opened, (QList<QUrl>{page, page}));
}

TEST_F(ShellWithLesson, ScreenReadersReadCaptionsRowsAndButtons)
{
    chooseMenu(1, "Label44");
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("王中"));
    QApplication::sendEvent(text(1), &commit);
    auto *line = find<GbkLabel>("put1", "chinesePage");
    auto *hintLine = find<GbkLabel>("wb1", "chinesePage");
    const std::vector<std::pair<QObject *, QString>> names{
        {entry("Label44"), QStringLiteral(" 高频字")},
        {line, toQt(line->caption())},
        {hintLine, toQt(hintLine->caption())},
        {button(1), QStringLiteral("中文练习")},
        {find("exit"), QStringLiteral("关闭")},
        {find("SpeedButton4", "chinesePage"), QStringLiteral("退出练习")},
        {find<StatusBar>("StatusBar1")->panel(0), QStringLiteral("系统提示:")},
    };
    EXPECT_FALSE(line->caption().empty());
    for (const auto &[object, name] : names)
        EXPECT_EQ(accessibleName(object), name);
    QAccessibleInterface *row = QAccessible::queryAccessibleInterface(text(1));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->text(QAccessible::Value), QStringLiteral("王中"));
}

} // namespace
} // namespace tavi::testing

#include "shell_test.moc"
