// Types real Wubi codes through fcitx5 into a running drill and checks the row, the red
// marks, the hint and the report. Run by run-acceptance, which starts a virtual display,
// a private session bus and fcitx5 with its Wubi table, and sets QT_IM_MODULE=fcitx.

#include "main/form1.h"
#include "program.h"
#include "report.h"
#include "reportform.h"
#include "widgets/qtgbk.h"

#include <QApplication>
#include <QProcess>
#include <QTest>
#include <gtest/gtest.h>

namespace tavi {
namespace {

// Presses keys on the display as a person would, through the X server.
void pressKeys(const QStringList &keys)
{
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), QStringList{"key", "--delay", "80"} + keys);
    // Let the program handle the keys (and the input method's answers) while they come.
    while (!xdotool.waitForFinished(10))
        QApplication::processEvents();
    QTest::qWait(400);
}

bool inputMethodOn()
{
    QProcess remote;
    remote.start(QStringLiteral("fcitx5-remote"), {});
    remote.waitForFinished();
    return remote.readAllStandardOutput().trimmed() == "2";
}

TEST(WubiThroughFcitx5, TypedCharactersAreJudgedHintedAndCounted)
{
    ProgramWindows windows = createWindows(QStringLiteral(TAVI_APPDIR));
    TForm1 &f = *windows.Form1;
    f.show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f, 10000));

    f.Label44Click();
    f.textpos = 1; // the first page of the lesson: 上的年下您...
    f.ToolButton9Click();
    ASSERT_TRUE(toQt(f.put(1)->caption()).startsWith(QStringLiteral("上的年下")));
    ASSERT_TRUE(f.text(1)->hasFocus());

    pressKeys({"ctrl+space"});
    QTRY_VERIFY_WITH_TIMEOUT(inputMethodOn(), 5000);

    // 上 and 的 by their one-key codes, then 一 where the lesson has 年.
    pressKeys({"h", "space", "r", "space", "g", "space"});
    EXPECT_EQ(f.text(1)->text(), QStringLiteral("上的一"));
    EXPECT_EQ(f.pd(1)->caption(), gbk("\u3000\u3000年"));
    EXPECT_TRUE(toQt(f.wb1->caption()).startsWith(QStringLiteral("下   "))); // the next character's code

    ReportFigures shown;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!windows.report->isVisible())
            return;
        poll.stop();
        shown.right = std::stoi(windows.report->b1->caption());
        shown.wrong = std::stoi(windows.report->c1->caption());
        windows.report->cloClick();
    });
    poll.start(20);
    pressKeys({"Escape"});
    QTRY_VERIFY_WITH_TIMEOUT(!poll.isActive(), 5000);
    EXPECT_EQ(shown.right, 2);
    EXPECT_EQ(shown.wrong, 1);
    EXPECT_TRUE(f.ToolBar1->isVisible());
}

} // namespace
} // namespace tavi

int main(int argc, char **argv)
{
    testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
