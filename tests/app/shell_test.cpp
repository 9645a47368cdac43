#include "fixture.h"

#include "placement.h"
#include "platform/fonts.h"

#include <QDesktopServices>
#include <QScreen>
#include <QUrl>

namespace tavi::testing {
namespace {

using ShellTest = ProgramTest;

TEST_F(ShellTest, WindowTakesItsSizeAndPlaceOnTheScreen)
{
    EXPECT_EQ(form().size(), QSize(640, 450));
    const QRect screen = form().screen()->geometry();
    const Point origin = mainWindowOrigin({screen.width(), screen.height()}, {640, 450});
    EXPECT_EQ(form().pos(), QPoint(screen.x() + origin.x, screen.y() + origin.y));
    EXPECT_EQ(form().linelen, 66);
    EXPECT_EQ(form().windowTitle(), "TaviType");
}

TEST_F(ShellTest, ControlsSitWhereTheLayoutPutsThem)
{
    struct Place {
        QWidget *control;
        QPoint at;
        QSize size; // empty: sized by its content
    };
    TForm1 &f = form();
    const std::vector<Place> places{
        {f.put(1), {56, 100}, {}},
        {f.pd(1), {56, 100}, {}},
        {f.put(6), {56, 320}, {}},
        {f.pd(6), {56, 320}, {}},
        {f.text(1), {56, 120}, {528, 18}},
        {f.text(4), {56, 255}, {528, 18}},
        {f.text(6), {56, 345}, {528, 18}},
        {f.entext(2), {56, 165}, {528, 18}},
        {f.bdcput, {56, 120}, {528, 22}},
        {f.bdcpd, {585, 120}, {}},
        {f.zgwiev, {56, 125}, {}},
        {f.Panel14, {35, 380}, {140, 37}},
        {f.wb3, {2, 18}, {}},
        {f.wb4, {2, 18}, {}},
        {f.ToolBar2, {450, 380}, {}},
        {f.ToolBar3, {450, 190}, {}},
        {f.ToolBar4, {370, 180}, {}},
        {f.ToolBar5, {450, 200}, {}},
        {f.SpeedButton4, {530, 380}, {}},
        {f.dqzt1, {200, 40}, {}},
        {f.dqzt2, {200, 40}, {}},
        {f.time1, {300, 70}, {}},
        {f.time2, {300, 70}, {}},
        {f.jpimage, {40, 220}, {}},
        {f.zgImage, {20, 230}, {}},
        {f.help, {552, 4}, {19, 14}},
        {f.min, {576, 6}, {19, 14}},
        {f.exit, {605, 6}, {19, 14}},
        {f.Panel[0], {7, 62}, {125, 250}},
        {f.Panel[1], {71, 62}, {125, 125}},
        {f.Panel[2], {142, 62}, {125, 65}},
        {f.Panel[3], {183, 62}, {145, 285}},
        {f.Panel[4], {239, 62}, {125, 100}},
        {f.Panel[5], {310, 62}, {125, 66}},
    };
    for (const Place &place : places) {
        EXPECT_EQ(place.control->pos(), place.at) << place.control->metaObject()->className();
        if (!place.size.isEmpty()) {
            EXPECT_EQ(place.control->size(), place.size) << place.control->metaObject()->className();
        }
    }
    EXPECT_EQ(f.ToolBar2->width(), 250);
    EXPECT_EQ(f.ToolBar4->width(), 300);
    EXPECT_GE(f.zgput->y(), f.height()); // out of sight
}

TEST_F(ShellTest, AModelLineOfThirtyThreeCharactersIsExactlyAsWideAsItsRow)
{
    EXPECT_TRUE(fonts::drawsCjkDoubleWidth(form().put(1)->font()));
    EXPECT_EQ(form().put(1)->font().pixelSize(), 16);
    EXPECT_EQ(form().bdcput->font().pixelSize(), 20);
    GbkString line;
    for (int i = 0; i < 33; ++i)
        line += "\xB0\xA1"; // 啊
    form().put(1)->setCaption(line);
    EXPECT_EQ(form().put(1)->width(), form().text(1)->width());
    // A red overlay of blanks and one wrong character covers the model cell for cell, and
    // the cross marks of the radical drill stand each under one character.
    form().pd(1)->setCaption("\xA1\xA1\xA1\xA1\xB0\xA1");
    EXPECT_EQ(form().pd(1)->width(), 3 * form().put(1)->width() / 33);
    form().pd(1)->setCaption("\xA1\xC1\xA1\xC1\xA1\xFC"); // × × ↑
    EXPECT_EQ(form().pd(1)->width(), 3 * form().put(1)->width() / 33);
    EXPECT_EQ(accessibleName(form().pd(1)), QStringLiteral("××↑"));
}

TEST_F(ShellTest, IdleScreenShowsOnlyTheChrome)
{
    TForm1 &f = form();
    for (int row = 1; row <= 6; ++row) {
        EXPECT_TRUE(f.text(row)->isHidden());
        EXPECT_TRUE(f.put(row)->isHidden());
        EXPECT_TRUE(f.pd(row)->isHidden());
    }
    for (MenuPanel *panel : f.Panel)
        EXPECT_TRUE(panel->isHidden());
    for (QWidget *w : std::initializer_list<QWidget *>{f.ToolBar2, f.ToolBar3, f.ToolBar4, f.ToolBar5, f.Panel14,
                                                       f.SpeedButton4, f.bdcput, f.zgput, f.entext(1)})
        EXPECT_TRUE(w->isHidden());
    EXPECT_TRUE(f.ToolBar1->isVisible());
    EXPECT_FALSE(f.Timer1->isActive());
    // This program folder has no code tables: the status bar says so, once.
    EXPECT_EQ(hint(), gbk("无法使用码表文件 tavi.sy1、tavi.sy2、tavi.sy3、tavi.sy4、tavi.jm，五笔提示不全。"));
    EXPECT_EQ(f.StatusBar1->panelText(0), gbk("系统提示:"));
    EXPECT_EQ(f.testflag, 0);
    EXPECT_EQ(f.musicno, 1);
    EXPECT_EQ(f.musicfile[1], appdir() + "/music1.mid");
    EXPECT_EQ(f.musicfile[5], appdir() + "/music5.mid");
    EXPECT_EQ(f.musicfile[0], "");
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

TEST_F(StartUpTest, EachCodeTableLoadsOnItsOwnAndAMissingOneStaysEmpty)
{
    EXPECT_EQ(form().wbbook1.text(), "\xCD\xF5     gggg\r\n");
    EXPECT_EQ(form().wbbook2.text(), "");
    EXPECT_EQ(form().wbbook3.text(), gbk("中国人klww\r\n"));
    EXPECT_EQ(form().wbbook4.text(), "");
    EXPECT_EQ(form().musicno, 1); // the steps after the tables still ran
}

std::vector<int> openPanels(const TForm1 &f)
{
    std::vector<int> open;
    for (std::size_t i = 0; i < f.Panel.size(); ++i)
        if (!f.Panel[i]->isHidden())
            open.push_back(static_cast<int>(i) + 1);
    return open;
}

TEST_F(ShellTest, OneMenuAtATimeAndAButtonNeverClosesItsOwn)
{
    TForm1 &f = form();
    QTest::mouseClick(f.ToolButton[0], Qt::LeftButton);
    EXPECT_EQ(openPanels(f), std::vector<int>{1});
    QTest::mouseClick(f.ToolButton[1], Qt::LeftButton);
    EXPECT_EQ(openPanels(f), std::vector<int>{2});
    QTest::mouseClick(f.ToolButton[1], Qt::LeftButton);
    EXPECT_EQ(openPanels(f), std::vector<int>{2});
    for (int button = 1; button <= 6; ++button) {
        QTest::mouseClick(f.ToolButton[static_cast<std::size_t>(button - 1)], Qt::LeftButton);
        EXPECT_EQ(openPanels(f), std::vector<int>{button});
    }
}

TEST_F(ShellTest, PressesOnTheBackgroundCloseTheMenusPressesOnAMenuDoNot)
{
    TForm1 &f = form();
    QWidget *spacer = nullptr;
    for (QObject *child : f.Panel[0]->inner()->children())
        if (auto *label = qobject_cast<GbkLabel *>(child); label && label->caption().empty())
            spacer = label;
    ASSERT_NE(spacer, nullptr);

    for (QWidget *inert : {static_cast<QWidget *>(f.Panel[0]), static_cast<QWidget *>(f.Panel[0]->strip()), spacer}) {
        f.ToolButtonClick(1);
        QTest::mousePress(inert, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
        EXPECT_EQ(openPanels(f), std::vector<int>{1}) << inert->metaObject()->className();
    }
    const std::vector<QWidget *> closers{f.Image8, f.Image1, f.ToolBar1, f.ToolBar3, &f};
    for (QWidget *closer : closers) {
        f.ToolButtonClick(1);
        // Bottom right of the bare toolbar, clear of its buttons; the window itself has a
        // bare edge only where nothing covers it, so it gets the event directly.
        QTest::mousePress(closer, Qt::LeftButton, Qt::NoModifier, QPoint(closer->width() - 3, closer->height() - 3));
        EXPECT_TRUE(openPanels(f).empty()) << closer->metaObject()->className();
    }
}

TEST_F(ShellTest, EveryControlWritesItsHint)
{
    TForm1 &f = form();
    const std::vector<std::pair<QWidget *, const char *>> hints{
        {f.Image1, "欢迎使用TaviXp中英文打字练习软件..."},
        {f.Image8, "欢迎使用TaviXp中英文打字练习软件..."},
        {f.ToolBar1, "欢迎使用TaviXp中英文打字练习软件..."},
        {f.ToolButton[0], "中文练习选单..."},
        {f.ToolButton[1], "英文练习选单..."},
        {f.ToolButton[2], "测试选单..."},
        {f.ToolButton[3], "背单词选单..."},
        {f.ToolButton[4], "系统设置选单..."},
        {f.ToolButton[5], "帮助选单..."},
        {f.exit, "关闭系统..."},
        {f.min, "最小化系统..."},
        {f.Label8, "最小化系统..."},
        {f.help, "调出帮助系统..."},
        {f.Label3, "调出帮助系统..."},
        {f.Label49, "单击进入字根练习..."},
        {f.Label44, "单击此键进入高频字练习状态..."},
        {f.Label47, "单击此键进入二级简码练习状态..."},
        {f.Label46, "单击此键进入三级简码练习状态..."},
        {f.Label40, "单击此键进入二字词组练习状态..."},
        {f.Label48, "单击此键进入三字词组练习状态..."},
        {f.Label37, "单击此键进入四字词组练习状态..."},
        {f.Label52, "单击此键进入文章练习状态..."},
        {f.Label31, "单击进入英文初级指法练习..."},
        {f.Label33, "单击进入英文中级指法练习..."},
        {f.Label34, "单击进入英文高级指法练习..."},
        {f.Label32, "单击进入英文文章练习..."},
        {f.Label28, "单击进入中文随机测试..."},
        {f.Label27, "单击进入中文顺序测试..."},
        {f.Label22, "单击进入小学英文单词练习..."},
        {f.Label17, "单击进入初中英文单词练习..."},
        {f.Label21, "单击进入高中英文单词练习..."},
        {f.Label20, "单击进入大学英文1-4级单词练习..."},
        {f.Label19, "单击进入大学英文5-6级单词练习..."},
        {f.Label13, "单击进入GMAT单词练习..."},
        {f.Label10, "单击进入GRE单词练习..."},
        {f.Label25, "单击进入托福600分单词练习..."},
        {f.Label12, "单击进入语句练习..."},
        {f.Label6, "单击此键可进行系统设置..."},
        {f.Label7, "退出系统..."},
        {f.Label2, "关于本软件..."},
        {f.ToolButton9, "选择下一页练习内容..."},
        {f.ToolButton7, "选择下一页练习内容..."},
        {f.ToolButton17, "选择下一页练习内容..."},
        {f.ToolButton11, "退出练习..."},
        {f.ToolButton12, "退出练习..."},
        {f.ToolButton16, "退出练习..."},
        {f.ToolButton19, "退出练习..."},
        {f.SpeedButton4, "退出练习..."},
        {f.ToolButton13, "上一个单词..."},
        {f.ToolButton14, "下一个单词..."},
    };
    GbkString previous = gbk("none yet");
    for (const auto &[control, text] : hints) {
        f.StatusBar1->setPanelText(1, previous);
        moveMouseOver(control);
        EXPECT_EQ(hint(), gbk(text)) << text;
    }
}

TEST_F(ShellTest, ThingsWithoutAHintLeaveTheLastOne)
{
    TForm1 &f = form();
    f.ToolButtonClick(1);
    moveMouseOver(f.Label44);
    const GbkString entryHint = hint();
    for (QWidget *silent :
         std::initializer_list<QWidget *>{f.Panel[0]->strip(), f.Panel[0], f.StatusBar1, f.put(1), f.text(1)}) {
        moveMouseOver(silent);
        EXPECT_EQ(hint(), entryHint) << silent->metaObject()->className();
    }
}

TEST_F(ShellTest, MenuEntriesTurnBlueUnderThePointer)
{
    TForm1 &f = form();
    f.ToolButtonClick(1);
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), f.Label44->mapToGlobal(QPointF(2, 2)));
    QApplication::sendEvent(f.Label44, &enter);
    EXPECT_EQ(f.Label44->textColor(), QColor(0, 0, 255));
    EXPECT_EQ(f.Label47->textColor(), QColor(0, 0, 0));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(f.Label44, &leave);
    EXPECT_EQ(f.Label44->textColor(), QColor(0, 0, 0));
}

TEST_F(ShellTest, EnterMovesToTheNextRowAndInsertsNothing)
{
    TForm1 &f = form();
    std::vector<int> keysDown;
    for (int row = 1; row <= 3; ++row) {
        f.put(row)->setCaption(gbk("中国人民")); // a row with no model would be full at once
        f.text(row)->show();
        f.text(row)->onKeyDown = [&keysDown](int key, Qt::KeyboardModifiers) { keysDown.push_back(key); };
    }
    f.text(1)->setFocus();
    QTest::keyClick(f.text(1), Qt::Key_A);
    QTest::keyClick(f.text(1), Qt::Key_Return);
    EXPECT_EQ(f.text(1)->text(), QStringLiteral("ａ")); // a Chinese row takes letters full-width
    EXPECT_TRUE(f.text(2)->hasFocus());
    EXPECT_EQ(keysDown, (std::vector<int>{Qt::Key_A, Qt::Key_Return})); // key-down still sees Enter

    f.text(2)->setEnabled(false);
    f.text(1)->setFocus();
    QTest::keyClick(f.text(1), Qt::Key_Enter); // the keypad's Enter skips the disabled row
    EXPECT_TRUE(f.text(3)->hasFocus());
    QTest::keyClick(f.text(3), Qt::Key_Return); // wraps to the first row
    EXPECT_TRUE(f.text(1)->hasFocus());
    EXPECT_EQ(f.text(3)->text(), "");
}

TEST_F(ShellTest, QuitFromTheMenuClosesTheWindowWithTheMenuStillOpen)
{
    TForm1 &f = form();
    QTest::mouseClick(f.ToolButton[4], Qt::LeftButton);
    QTest::mouseClick(f.Label7, Qt::LeftButton);
    EXPECT_FALSE(f.isVisible());
    EXPECT_FALSE(f.Panel[4]->isHidden());
}

TEST_F(ShellTest, MinimiseFromTheMenuOrTheTitleMinimisesTheProgram)
{
    // The menu entry closes the menus first; the title button leaves them as they are.
    const std::vector<std::pair<QWidget *, std::vector<int>>> ways{{form().Label8, {}}, {form().min, {5}}};
    for (const auto &[control, menusAfter] : ways) {
        form().showNormal();
        form().ToolButtonClick(5);
        QTest::mouseClick(control, Qt::LeftButton);
        EXPECT_TRUE(form().isMinimized());
        EXPECT_EQ(openPanels(form()), menusAfter);
    }
}

TEST_F(ShellTest, TheCloseButtonClosesTheWindow)
{
    QTest::mouseClick(form().exit, Qt::LeftButton);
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
    form().ToolButtonClick(6);
    QTest::mouseClick(form().Label3, Qt::LeftButton);
    QTest::mouseClick(form().help, Qt::LeftButton);
    QDesktopServices::unsetUrlHandler("file");
    EXPECT_TRUE(openPanels(form()).empty());
    const QUrl page = QUrl::fromLocalFile(appdir() + "/HELP.html");
    EXPECT_EQ(catcher.opened, (QList<QUrl>{page, page}));
}

TEST_F(ShellTest, ScreenReadersReadCaptionsRowsAndButtons)
{
    TForm1 &f = form();
    f.put(1)->setCaption(gbk("王中国"));
    f.text(1)->setText(QStringLiteral("王中"));
    f.wb1->setCaption(gbk("王   gggg"));
    const std::vector<std::pair<QObject *, QString>> names{
        {f.Label44, QStringLiteral(" 高频字")},
        {f.put(1), QStringLiteral("王中国")},
        {f.wb1, QStringLiteral("王   gggg")},
        {f.ToolButton[0], QStringLiteral("中文练习")},
        {f.exit, QStringLiteral("关闭")},
        {f.SpeedButton4, QStringLiteral("退出练习")},
        {f.StatusBar1->panel(0), QStringLiteral("系统提示:")},
    };
    for (const auto &[object, name] : names)
        EXPECT_EQ(accessibleName(object), name);
    QAccessibleInterface *row = QAccessible::queryAccessibleInterface(f.text(1));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->text(QAccessible::Value), QStringLiteral("王中"));
}

} // namespace
} // namespace tavi::testing

#include "shell_test.moc"
