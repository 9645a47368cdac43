// Types real Wubi codes through a real input method (fcitx5 or ibus, named by TAVI_IME)
// into the running program, the way learners type: the habitual space after every code,
// rolling over from one code into the next at a row's end, the input method left on in
// the drills that take Latin keys. Run by run-acceptance, which starts a virtual display,
// a private session bus and the input method, and sets QT_IM_MODULE.

#include "codehint.h"
#include "main/mainwindow.h"
#include "modal.h"
#include "radicals.h"
#include "report.h"
#include "reportdialog.h"
#include "widgets/qtgbk.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QInputMethodEvent>
#include <QProcess>
#include <QTest>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <thread>

namespace tavi {
namespace {

const QString kEngine = qEnvironmentVariable("TAVI_IME");
const GbkString kBlank = "\xA1\xA1";
const GbkString kCross = "\xA1\xC1";

// Where the test is, said if it ever has to be stopped.
std::atomic<const char *> stage{"start"};

QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(1000);
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// Presses keys on the display as a person would, through the X server: xdotool's
// commands (`key a b`, `keydown space`, ...) in one run.
void xdotool(const QStringList &commands)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), commands);
    // Let the program handle the keys (and the input method's answers) while they come.
    QElapsedTimer waited;
    waited.start();
    while (process.state() != QProcess::NotRunning && !process.waitForFinished(10) && waited.elapsed() < 30'000)
        QApplication::processEvents();
    QTest::qWait(400);
}

void pressKeys(const QStringList &keys)
{
    xdotool(QStringList{"key", "--delay", "80"} + keys);
}

// A code typed as learners do: its letters, then the space.
QStringList codeKeys(const QString &code)
{
    QStringList keys;
    for (const QChar letter : code)
        keys << QString(letter);
    return keys << QStringLiteral("space");
}

QString fcitx5State()
{
    return run(QStringLiteral("fcitx5-remote"), {});
}

bool inputMethodOn()
{
    if (kEngine == QLatin1String("ibus"))
        return run(QStringLiteral("ibus"), {QStringLiteral("engine")}) == QLatin1String("table:wubi-jidian86");
    return fcitx5State() == QLatin1String("2");
}

void switchInputMethodOn()
{
    if (kEngine == QLatin1String("ibus")) {
        run(QStringLiteral("ibus"), {QStringLiteral("engine"), QStringLiteral("table:wubi-jidian86")});
    } else {
        // fcitx5 takes the trigger key only once the window's input context is up
        // ("1": there, off), which can take some seconds after a fresh start.
        ASSERT_TRUE(QTest::qWaitFor([] { return fcitx5State() == QLatin1String("1"); }, 30000));
        pressKeys({"ctrl+space"});
    }
    ASSERT_TRUE(QTest::qWaitFor(inputMethodOn, 5000));
    QTest::qWait(300);
}

// The full code of the `index`th character (0-based) of a model line, from the program's table.
QString codeOf(const GbkString &line, int index)
{
    static const CodeTable table = [] {
        CodeTable loaded;
        EXPECT_FALSE(loaded.loadFromFile(TAVI_APPDIR "/tavi.sy1"));
        return loaded;
    }();
    const CodeHint hint = lookUpHint({nullptr, {&table}}, substring(line, 2 * index + 1, 2));
    return toQt(hint.character).section(QLatin1Char(' '), -1);
}

// A widget of the main window by its object name, on the screen named `screen`.
template <class T = QWidget> T *widget(MainWindow &f, const char *screen, const char *name)
{
    T *found = f.findChild<QWidget *>(QLatin1String(screen))->findChild<T *>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}
GbkString caption(MainWindow &f, const char *screen, const char *name)
{
    return widget<GbkLabel>(f, screen, name)->caption();
}

// A click on the entry `entry` of the toolbar's menu number `menu`.
void chooseMenu(MainWindow &f, int menu, const char *entry)
{
    QTest::mouseClick(f.findChild<QWidget *>(QStringLiteral("menuButton%1").arg(menu)), Qt::LeftButton);
    QTest::mouseClick(f.findChild<QWidget *>(QLatin1String(entry)), Qt::LeftButton);
}

GbkString blanks(int count)
{
    GbkString out;
    for (int i = 0; i < count; ++i)
        out += kBlank;
    return out;
}

// Ends the exercise with `keys` and reads the report's figures before closing it.
ReportFigures reportAfterKeys(MainWindow &window, const QStringList &keys)
{
    ReportFigures shown;
    bool reported = false;
    modal::answerForTests([&](QDialog &report) {
        shown.right = std::stoi(report.findChild<GbkLabel *>("right")->caption());
        shown.wrong = std::stoi(report.findChild<GbkLabel *>("wrong")->caption());
        reported = true;
        return int(QDialog::Accepted);
    });
    pressKeys(keys);
    EXPECT_TRUE(QTest::qWaitFor([&] { return reported; }, 5000));
    modal::answerForTests({});
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window, 5000));
    return shown;
}

TEST(WubiThroughAnInputMethod, WhatIsTypedRightIsNeverMarkedWrong)
{
    ASSERT_TRUE(kEngine == QLatin1String("fcitx5") || kEngine == QLatin1String("ibus"));
    MainWindow f(QStringLiteral(TAVI_APPDIR));
    f.show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f, 10000));

    chooseMenu(f, 1, "highFrequencyEntry");
    const char *page = "chinesePage";
    const GbkString line1 = caption(f, page, "modelLine1");
    const GbkString line2 = caption(f, page, "modelLine2");
    RowEdit *row1 = widget<RowEdit>(f, page, "row1");
    RowEdit *row2 = widget<RowEdit>(f, page, "row2");
    ASSERT_TRUE(row1->hasFocus());
    stage = "switching the input method on";
    switchInputMethodOn();
    if (::testing::Test::HasFatalFailure())
        return;

    stage = "the high-frequency drill";
    // Full codes, each with the habitual space: fcitx5 commits a code with one match at its
    // fourth key and passes the space on; ibus commits on the space.
    QStringList keys;
    for (int i = 0; i < 4; ++i)
        keys << codeKeys(codeOf(line1, i));
    pressKeys(keys);
    EXPECT_EQ(row1->gbkText(), substring(line1, 1, 8));
    EXPECT_EQ(caption(f, page, "marks1"), blanks(4));

    // One character typed wrong: 一 (g), or 工 (a) where the line has 一. One mark, on it alone.
    const bool lineHasOne = substring(line1, 9, 2) == gbk("一");
    const GbkString wrong = gbk(lineHasOne ? "工" : "一");
    pressKeys(codeKeys(lineHasOne ? QStringLiteral("a") : QStringLiteral("g")));
    EXPECT_EQ(caption(f, page, "marks1"), blanks(4) + substring(line1, 9, 2));

    // The rest of the row but its last character as one commit, then the last code rolled
    // over into the next row's first: its first key goes down before the space is up.
    QInputMethodEvent rest;
    rest.setCommitString(toQt(substring(line1, 11, 54)));
    QApplication::sendEvent(f.focusWidget(), &rest);
    QTest::keyRelease(f.focusWidget(), Qt::Key_Space);
    const QString last = codeOf(line1, 32);
    const QString next = codeOf(line2, 0);
    QStringList rollover{"key", "--delay", "80"};
    for (const QChar letter : last)
        rollover << QString(letter);
    rollover << "keydown"
             << "space"
             << "sleep"
             << "0.08"
             << "keydown" << next.left(1) << "sleep"
             << "0.08"
             << "keyup"
             << "space"
             << "sleep"
             << "0.08"
             << "keyup" << next.left(1) << "key"
             << "--delay"
             << "80";
    for (const QChar letter : next.mid(1))
        rollover << QString(letter);
    rollover << "space";
    xdotool(rollover);
    EXPECT_EQ(row1->gbkText(), substring(line1, 1, 8) + wrong + substring(line1, 11, 56));
    EXPECT_EQ(caption(f, page, "marks1"), blanks(4) + substring(line1, 9, 2) + blanks(28));
    EXPECT_EQ(row2->gbkText(), substring(line2, 1, 2));
    EXPECT_EQ(caption(f, page, "marks2"), kBlank);

    // TAVI_SCREENSHOT=file.png keeps a picture of the drill as typed (the README's).
    if (const QString shot = qEnvironmentVariable("TAVI_SCREENSHOT"); !shot.isEmpty())
        f.grab().save(shot);
    const ReportFigures drill = reportAfterKeys(f, {"Escape"});
    EXPECT_EQ(drill.right, 33);
    EXPECT_EQ(drill.wrong, 1);

    stage = "the radical drill";
    // The radical drill with the input method still on: the right key is right, a wrong
    // one (Z has no radicals) gets its cross.
    ASSERT_TRUE(inputMethodOn());
    chooseMenu(f, 1, "radicalDrillEntry");
    const std::array<GbkString, 150> table = radicalTable();
    const int found = findRadical(table, substring(caption(f, "radicalPage", "radicals"), 1, 2));
    ASSERT_GE(found, 0);
    const GbkString &entry = table[static_cast<std::size_t>(found)];
    pressKeys({QString::fromLatin1(keyOf(entry).c_str()), "z"});
    EXPECT_EQ(substring(caption(f, "radicalPage", "radicalMarks"), 1, 4), radicalOf(entry) + kCross);
    const ReportFigures radicals = reportAfterKeys(f, {"Escape"});
    EXPECT_EQ(radicals.right, 1);
    EXPECT_EQ(radicals.wrong, 1);

    stage = "the level-3 drill";
    // The level-3 drill typed by the code the hint shows first, as a learner would.
    chooseMenu(f, 1, "shortCodes3Entry");
    const GbkString levelThree = caption(f, page, "modelLine1");
    for (int i = 0; i < 20; ++i) {
        const QString shown = toQt(caption(f, page, "codeHint1"));
        ASSERT_EQ(shown.left(1), toQt(substring(levelThree, 2 * i + 1, 2))) << i;
        pressKeys(codeKeys(shown.section(QLatin1Char(' '), 1, 1).remove(QStringLiteral("重"))));
    }
    EXPECT_EQ(row1->gbkText(), substring(levelThree, 1, 40));
    EXPECT_EQ(caption(f, page, "marks1"), blanks(20));
    reportAfterKeys(f, {"Escape"});

    stage = "English practice";
    // English practice with the input method still on: the keys reach the row as keys.
    ASSERT_TRUE(inputMethodOn());
    chooseMenu(f, 2, "englishBasicEntry");
    const QString model = toQt(caption(f, "englishPage", "modelLine1")).left(4); // letters of the finger drill
    QStringList letters;
    for (const QChar key : model) {
        ASSERT_TRUE(key.isLower() || key == u' ') << model.toStdString();
        letters << (key == u' ' ? QStringLiteral("space") : QString(key));
    }
    pressKeys(letters);
    EXPECT_EQ(widget<RowEdit>(f, "englishPage", "englishRow1")->text(), model);
    EXPECT_EQ(caption(f, "englishPage", "marks1"), "    ");
    const ReportFigures english = reportAfterKeys(f, {"Escape"});
    EXPECT_EQ(english.right, 4);
    EXPECT_EQ(english.wrong, 0);
}

} // namespace
} // namespace tavi

int main(int argc, char **argv)
{
    testing::InitGoogleTest(&argc, argv);
    // A test that hangs says where, instead of being cut off silently.
    std::thread([] {
        std::this_thread::sleep_for(std::chrono::seconds(150));
        std::fprintf(stderr, "acceptance test stopped after 150 s, at: %s\n", tavi::stage.load());
        std::_Exit(1);
    }).detach();
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
