// SPDX-License-Identifier: GPL-3.0-or-later
#include "fixture.h"

#include "questiondialog.h"
#include "reportdialog.h"

#include <QInputMethodEvent>

namespace tavi::testing {
namespace {

const QString kTestText = QStringLiteral("春眠不觉晓处处闻啼鸟夜来风雨声花落知多少").repeated(10);

class ChineseTest : public ProgramTest {
  protected:
    void prepareAppdir() override
    {
        writeDataFile("ctest.txt", toGbk(kTestText).c_str());
        writeDataFile("Gpz.tav", toGbk(kTestText).c_str());
        QString table;
        for (const QChar character : kTestText.left(20))
            table += character + QStringLiteral("     abcd\r\n");
        writeDataFile("tavi.sy1", toGbk(table).c_str());
    }
    void SetUp() override
    {
        ProgramTest::SetUp();
        form().setTimeSource([this] { return nowMs; });
    }
    void startSequential() { chooseMenu(3, "orderedTestEntry"); }
    template <class T = QWidget> T *onPage(const char *name) { return find<T>(name, "chinesePage"); }
    RowEdit *firstRow() { return onPage<RowEdit>("row1"); }
    void giveUp() { QTest::mouseClick(onPage("giveUpButton"), Qt::LeftButton); }
    void commit(const QString &text)
    {
        QInputMethodEvent event;
        event.setCommitString(text);
        QApplication::sendEvent(firstRow(), &event);
    }

    // Whether `act` shows the report (closed at once if it does).
    bool reportShownBy(const std::function<void()> &act)
    {
        bool shown = false;
        ModalAnswers answers([this, &shown](QDialog &dialog) {
            shown = qobject_cast<ReportDialog *>(&dialog) != nullptr;
            return int(QDialog::Accepted);
        });
        act();
        return shown;
    }
    // Gives the test up, answering the question with `confirm`; what the question said.
    GbkString giveUpAnswering(bool confirm)
    {
        GbkString asked;
        ModalAnswers answers([this, confirm, &asked](QDialog &dialog) {
            EXPECT_NE(qobject_cast<QuestionDialog *>(&dialog), nullptr);
            dialog.show();
            asked = dialog.findChild<GbkLabel *>()->caption();
            QTest::mouseClick(dialog.findChild<QWidget *>(confirm ? "yes" : "no"), Qt::LeftButton);
            return dialog.result();
        });
        giveUp();
        return asked;
    }
    qint64 nowMs = 5'000'000;
};

TEST_F(ChineseTest, ARandomTestRunsOnTheRowsWithoutHintOrPageButtons)
{
    chooseMenu(3, "randomTestEntry");
    EXPECT_EQ(onPage<GbkLabel>("status")->caption(), gbk("当前状态：中文随机测试！"));
    EXPECT_TRUE(onPage("giveUpButton")->isVisible());
    EXPECT_FALSE(onPage("nextPage")->isVisible());
    EXPECT_FALSE(onPage("codeHintBox")->isVisible());
    EXPECT_FALSE(onPage("codeCaps")->isVisible());
    EXPECT_EQ(form().size(), QSize(640, 450));                      // no room wanted for caps not shown
    EXPECT_FALSE(onPage<GbkLabel>("codeHint1")->caption().empty()); // looked up all the same
    EXPECT_TRUE(firstRow()->hasFocus());
    // The first line starts on the first byte of a character, within the first half.
    const std::size_t start = toGbk(kTestText).find(onPage<GbkLabel>("modelLine1")->caption());
    EXPECT_EQ(start % 2, 0u);
    EXPECT_LT(static_cast<int>(start), byteLength(toGbk(kTestText)) / 2);
}

TEST_F(ChineseTest, ASequentialTestStartsAtTheBeginning)
{
    startSequential();
    EXPECT_EQ(onPage<GbkLabel>("status")->caption(), gbk("当前状态：中文顺序测试！"));
    EXPECT_EQ(onPage<GbkLabel>("modelLine1")->caption(), toGbk(kTestText.left(33)));
    EXPECT_EQ(onPage<GbkLabel>("modelLine2")->caption(), toGbk(kTestText.mid(33, 33)));
}

TEST_F(ChineseTest, EscDoesNothingDuringATestAndEndsLessonsAfterIt)
{
    startSequential();
    EXPECT_FALSE(reportShownBy([&] { QTest::keyClick(firstRow(), Qt::Key_Escape); }));
    EXPECT_TRUE(firstRow()->isVisible());
    EXPECT_NE(form().exercise(), nullptr);
    giveUpAnswering(true);

    chooseMenu(1, "highFrequencyEntry");
    EXPECT_FALSE(onPage("giveUpButton")->isVisible());
    EXPECT_TRUE(reportShownBy([&] { QTest::keyClick(firstRow(), Qt::Key_Escape); }));
}

TEST_F(ChineseTest, GivingUpWithOkGoesHomeWithoutAReport)
{
    startSequential();
    commit(QStringLiteral("春眠"));
    EXPECT_EQ(giveUpAnswering(true), gbk("这样退出将没有成绩，你确定吗？"));
    EXPECT_TRUE(onStartScreen());
    EXPECT_EQ(form().exercise(), nullptr);
    EXPECT_FALSE(clock()->isActive());
    const auto *report = form().findChild<ReportDialog *>();
    EXPECT_TRUE(!report || !report->isVisible());
}

TEST_F(ChineseTest, GivingUpWithCancelGoesOnWithTheClockRunning)
{
    startSequential();
    nowMs += 90'000;
    giveUpAnswering(false);
    EXPECT_NE(form().exercise(), nullptr);
    EXPECT_TRUE(clock()->isActive());
    tick();
    EXPECT_EQ(onPage<GbkLabel>("clock")->caption(), "0:01:30"); // counted from the test's start
}

// The question stops the test's clock: its limit passing meanwhile ends nothing, and the
// time it stood up is not the test's.
TEST_F(ChineseTest, TheGiveUpQuestionStopsTheClockWhileItIsUp)
{
    setTimeLimits(10, 3, 30);
    startSequential();
    commit(QStringLiteral("春眠"));
    nowMs += 60'000;
    tick();
    bool reportOverTheQuestion = false;
    ModalAnswers answers([&](QDialog &dialog) {
        if (qobject_cast<ReportDialog *>(&dialog)) {
            reportOverTheQuestion = true;
            return int(QDialog::Accepted);
        }
        EXPECT_FALSE(clock()->isActive());
        nowMs += 5 * 60'000; // the learner thinks it over, past the limit
        QTest::qWait(1200);  // a tick would come here if the clock ran
        return int(QDialog::Rejected);
    });
    giveUp();
    EXPECT_FALSE(reportOverTheQuestion);
    ASSERT_NE(form().exercise(), nullptr);
    EXPECT_TRUE(clock()->isActive());
    nowMs += 30'000;
    tick();
    EXPECT_EQ(onPage<GbkLabel>("clock")->caption(), "0:01:30"); // the minutes of the question left out
}

// Esc during a test ends nothing and is no key of it: the report at the limit counts the
// keys that typed.
TEST_F(ChineseTest, EscDuringATestIsNoKeyOfIt)
{
    setTimeLimits(10, 1, 30);
    startSequential();
    commit(QStringLiteral("春"));
    QTest::keyRelease(firstRow(), Qt::Key_Space);
    QTest::keyClick(firstRow(), Qt::Key_Escape);
    nowMs += 61'000;
    reportAfter([&] { tick(); });
    EXPECT_EQ(shownKeyFigures[QStringLiteral("keys")], QStringLiteral("按键 1"));
}

TEST_F(ChineseTest, TheTestEndsWithTheReportAtItsLimit)
{
    for (const int limit : {0, 3}) {
        setTimeLimits(10, limit, 30);
        startSequential();
        commit(QStringLiteral("春眠不"));
        nowMs += limit * 60'000 + 1'000;
        EXPECT_EQ(reportAfter([&] { tick(); }).total, 3) << limit;
        EXPECT_TRUE(onStartScreen()) << limit;
    }
}

class MissingTestText : public ChineseTest {
  protected:
    void prepareAppdir() override {}
};

TEST_F(MissingTestText, SaysSoAndStaysHome)
{
    QString said;
    ModalAnswers answers([&said](QDialog &dialog) {
        said = static_cast<QMessageBox &>(dialog).text();
        return int(QMessageBox::Ok);
    });
    startSequential();
    EXPECT_TRUE(said.contains("ctest.txt"));
    EXPECT_TRUE(onStartScreen());
    EXPECT_EQ(form().exercise(), nullptr);
}

} // namespace
} // namespace tavi::testing
