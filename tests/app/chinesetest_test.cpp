#include "fixture.h"

#include "messageform.h"
#include "reportform.h"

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
        form().monotonicMs = [this] { return nowMs; };
    }
    void startSequential()
    {
        form().ToolButtonClick(3);
        QTest::mouseClick(form().Label27, Qt::LeftButton);
    }
    // Answers the next modal window: the message box with its button, the report by a key.
    void answer(bool confirm)
    {
        whenModalShown([this, confirm](QWidget *) {
            Tmessage &box = *windows().message;
            QTest::mouseClick(confirm ? box.a : box.b, Qt::LeftButton);
        });
    }
    bool reportShownBy(const std::function<void()> &act)
    {
        bool shown = false;
        const QPointer<QTimer> watch = whenModalShown([this, &shown](QWidget *modal) {
            shown = modal == windows().report;
            static_cast<QDialog *>(modal)->close();
        });
        act();
        QTest::qWait(50);
        delete watch.data();
        return shown;
    }
    qint64 nowMs = 5'000'000;
};

TEST_F(ChineseTest, ARandomTestRunsOnTheRowsWithoutHintOrPageButtons)
{
    form().ToolButtonClick(3);
    QTest::mouseClick(form().Label28, Qt::LeftButton);
    TForm1 &f = form();
    EXPECT_EQ(f.testflag, 1);
    EXPECT_EQ(f.runmode, 2);
    EXPECT_EQ(f.dqzt1->caption(), gbk("当前状态：中文随机测试！"));
    EXPECT_TRUE(f.SpeedButton4->isVisible());
    EXPECT_TRUE(f.ToolBar2->isHidden());
    EXPECT_TRUE(f.Panel14->isHidden());
    EXPECT_FALSE(f.wb1->caption().empty()); // looked up all the same
    EXPECT_TRUE(f.text(1)->hasFocus());
    // The first line starts on the first byte of a character, within the first half.
    const std::size_t start = toGbk(kTestText).find(f.put(1)->caption());
    EXPECT_EQ(start % 2, 0u);
    EXPECT_LT(static_cast<int>(start), f.textlen);
}

TEST_F(ChineseTest, ASequentialTestStartsAtTheBeginning)
{
    startSequential();
    EXPECT_EQ(form().dqzt2->caption(), gbk("当前状态：中文顺序测试！"));
    EXPECT_EQ(form().put(1)->caption(), toGbk(kTestText.left(33)));
    EXPECT_EQ(form().put(2)->caption(), toGbk(kTestText.mid(33, 33)));
}

TEST_F(ChineseTest, EscDoesNothingDuringATestAndEndsLessonsAfterIt)
{
    startSequential();
    EXPECT_FALSE(reportShownBy([&] { QTest::keyClick(form().text(1), Qt::Key_Escape); }));
    EXPECT_EQ(form().testflag, 1);
    EXPECT_TRUE(form().text(1)->isVisible());
    answer(true);
    QTest::mouseClick(form().SpeedButton4, Qt::LeftButton);

    form().ToolButtonClick(1);
    QTest::mouseClick(form().Label44, Qt::LeftButton);
    EXPECT_TRUE(reportShownBy([&] { QTest::keyClick(form().text(1), Qt::Key_Escape); }));
}

TEST_F(ChineseTest, GivingUpWithOkGoesHomeWithoutAReport)
{
    startSequential();
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("春眠"));
    QApplication::sendEvent(form().text(1), &commit);
    answer(true);
    QTest::mouseClick(form().SpeedButton4, Qt::LeftButton);
    EXPECT_EQ(form().sharetext, "1");
    EXPECT_EQ(form().testflag, 0);
    EXPECT_TRUE(form().ToolBar1->isVisible());
    EXPECT_TRUE(form().SpeedButton4->isHidden());
    EXPECT_FALSE(form().Timer1->isActive());
    EXPECT_FALSE(windows().report->isVisible());
}

TEST_F(ChineseTest, GivingUpWithCancelGoesOnWithTheClockRunning)
{
    startSequential();
    nowMs += 90'000;
    answer(false);
    QTest::mouseClick(form().SpeedButton4, Qt::LeftButton);
    EXPECT_EQ(form().sharetext, "0");
    EXPECT_EQ(form().testflag, 1);
    EXPECT_TRUE(form().Timer1->isActive());
    form().Timer1Timer();
    EXPECT_EQ(form().time1->caption(), "0:01:30"); // counted from the test's start
}

TEST_F(ChineseTest, TheTestEndsWithTheReportAtItsLimit)
{
    for (const int limit : {0, 3}) {
        form().testmin = limit;
        startSequential();
        QInputMethodEvent commit;
        commit.setCommitString(QStringLiteral("春眠不"));
        QApplication::sendEvent(form().text(1), &commit);
        nowMs += limit * 60'000 + 1'000;
        EXPECT_EQ(reportAfter([&] { form().Timer1Timer(); }).total, 3) << limit;
        EXPECT_EQ(form().testflag, 0) << limit;
    }
}

class MissingTestText : public ChineseTest {
  protected:
    void prepareAppdir() override {}
};

TEST_F(MissingTestText, SaysSoAndGoesHome)
{
    QString said;
    whenModalShown([&said](QWidget *modal) {
        said = static_cast<QMessageBox *>(modal)->text();
        static_cast<QMessageBox *>(modal)->accept();
    });
    startSequential();
    EXPECT_TRUE(said.contains("ctest.txt"));
    EXPECT_EQ(form().testflag, 0);
    EXPECT_TRUE(form().ToolBar1->isVisible());
    EXPECT_TRUE(form().SpeedButton4->isHidden());
}

} // namespace
} // namespace tavi::testing
