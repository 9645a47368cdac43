#include "fixture.h"

#include "radicals.h"
#include "reportform.h"

namespace tavi::testing {
namespace {

const GbkString kArrow = "\xA1\xFC";
const GbkString kCross = "\xA1\xC1";

class RadicalDrill : public ProgramTest {
  protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        form().monotonicMs = [this] { return nowMs; };
        form().ToolButtonClick(1);
        QTest::mouseClick(form().Label49, Qt::LeftButton);
    }
    GbkString row() { return form().put(1)->caption(); }
    GbkString marks() { return form().zgwiev->caption(); }
    GbkString radicalAt(int place) { return substring(row(), 2 * place - 1, 2); }
    std::string keyAt(int place)
    {
        return keyOf(form().zgtable[static_cast<std::size_t>(findRadical(form().zgtable, radicalAt(place)))]);
    }
    void answerRight(int place) { QTest::keyClick(form().zgput, static_cast<char>(keyAt(place)[0])); }
    void answerWrong(int place)
    {
        QTest::keyClick(form().zgput, keyAt(place) == "z" ? 'q' : 'z'); // no radical lies on z
    }
    qint64 nowMs = 3'000'000;
};

TEST_F(RadicalDrill, AFreshRowHasTheArrowUnderItsFirstRadicalAndItsHint)
{
    TForm1 &f = form();
    EXPECT_EQ(f.dqzt1->caption(), gbk("当前状态：中文练习之字根练习！"));
    EXPECT_EQ(byteLength(row()), 54);
    EXPECT_EQ(marks(), kArrow);
    EXPECT_EQ(f.zgpos, 1);
    const GbkString &entry = f.zgtable[static_cast<std::size_t>(findRadical(f.zgtable, radicalAt(1)))];
    EXPECT_EQ(f.put(3)->caption(), radicalHintOf(entry));
    EXPECT_EQ(f.pd(3)->caption(), f.put(3)->caption());
    EXPECT_TRUE(f.zgImage->isVisible());
    EXPECT_TRUE(f.zgput->hasFocus());
    EXPECT_FALSE(f.put(1)->isEnabled());
    EXPECT_EQ(f.runmode, 1); // the practice limit applies
}

TEST_F(RadicalDrill, RightAnswersLeaveTheRadicalWrongOnesACross)
{
    answerRight(1);
    EXPECT_EQ(marks(), radicalAt(1) + kArrow);
    answerWrong(2);
    EXPECT_EQ(marks(), radicalAt(1) + kCross + kArrow);
    QTest::keyClick(form().zgput, static_cast<char>(std::toupper(keyAt(3)[0]))); // a capital: wrong
    QTest::keyClick(form().zgput, Qt::Key_Shift);                                // a key that types nothing: wrong
    QTest::keyClick(form().zgput, Qt::Key_Return);                               // Enter too
    EXPECT_EQ(marks(), radicalAt(1) + kCross + kCross + kCross + kCross + kArrow);
    EXPECT_EQ(form().zgpos, 11);
    EXPECT_EQ(form().zgput->text(), "");
}

TEST_F(RadicalDrill, BackspaceTakesBackTheLastMark)
{
    QTest::keyClick(form().zgput, Qt::Key_Backspace); // a fresh row: nothing to take back
    EXPECT_EQ(marks(), kArrow);
    EXPECT_EQ(form().zgpos, 1);
    answerRight(1);
    answerWrong(2);
    QTest::keyClick(form().zgput, Qt::Key_Backspace);
    EXPECT_EQ(marks(), radicalAt(1) + kArrow);
    EXPECT_EQ(form().zgpos, 3);
    answerRight(2);
    EXPECT_EQ(marks(), radicalAt(1) + radicalAt(2) + kArrow);
}

TEST_F(RadicalDrill, TheTwentySeventhAnswerCountsTheRowAndBringsANewOne)
{
    for (int place = 1; place <= 27; ++place) {
        if (place % 3 == 0)
            answerWrong(place);
        else
            answerRight(place);
    }
    EXPECT_EQ(form().rightnum, 18);
    EXPECT_EQ(form().wrongnum, 9);
    EXPECT_EQ(marks(), kArrow);
    EXPECT_EQ(form().zgpos, 1);
}

TEST_F(RadicalDrill, NextPageCountsNothing)
{
    answerRight(1);
    QTest::mouseClick(form().ToolButton17, Qt::LeftButton);
    EXPECT_EQ(marks(), kArrow);
    const ReportFigures shown = reportAfter([&] { QTest::mouseClick(form().ToolButton19, Qt::LeftButton); });
    EXPECT_EQ(shown.right, 0);
    EXPECT_EQ(shown.wrong, 0);
}

TEST_F(RadicalDrill, EscCountsThePlacesAnsweredAndNothingElse)
{
    // Left over from a Chinese row before the drill: not the drill's business.
    form().typedline = gbk("王");
    form().modelline = gbk("中");
    reportAfter([&] { form().ToolButton19Click(); });
    form().Label49Click();
    answerRight(1);
    answerWrong(2);
    const ReportFigures shown = reportAfter([&] { QTest::keyClick(form().zgput, Qt::Key_Escape); });
    EXPECT_EQ(shown.right, 1);
    EXPECT_EQ(shown.wrong, 1);
    EXPECT_TRUE(form().zgImage->isHidden());
    EXPECT_EQ(form().put(3)->pos(), QPoint(56, 188));
    EXPECT_TRUE(form().put(3)->isEnabled());
}

TEST_F(RadicalDrill, TheClockEndsItAtThePracticeLimitCountingTheRow)
{
    form().practicemin = 2;
    answerRight(1);
    answerRight(2);
    nowMs += 120'000;
    const ReportFigures shown = reportAfter([&] { form().Timer1Timer(); });
    EXPECT_EQ(shown.right, 2);
    EXPECT_EQ(shown.wrong, 0);
}

} // namespace
} // namespace tavi::testing
