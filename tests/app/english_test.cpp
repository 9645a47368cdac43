#include "fixture.h"

#include "reportform.h"

namespace tavi::testing {
namespace {

// 26 letters and a blank, repeated: 270 bytes.
const QByteArray kLesson = QByteArray("abcdefghijklmnopqrstuvwxyz ").repeated(10);

class EnglishPractice : public ProgramTest {
  protected:
    void prepareAppdir() override { writeDataFile("ywcj.tav", kLesson); }
    void SetUp() override
    {
        ProgramTest::SetUp();
        form().monotonicMs = [this] { return nowMs; };
    }
    void startOnFirstPage()
    {
        form().ToolButtonClick(2);
        QTest::mouseClick(form().Label31, Qt::LeftButton);
        form().textpos = 1;
        form().ToolButton7Click();
    }
    void typeKeys(int row, const QString &keys)
    {
        for (const QChar key : keys)
            QTest::keyClick(form().entext(row), key.toLatin1());
    }
    qint64 nowMs = 2'000'000;
};

TEST_F(EnglishPractice, StartsWithTwoLinesOfTheLessonAndTheKeyboard)
{
    form().ToolButtonClick(2);
    QTest::mouseClick(form().Label31, Qt::LeftButton);
    TForm1 &f = form();
    EXPECT_EQ(f.dqzt1->caption(), gbk("当前状态：英文练习之初级指法训练！"));
    EXPECT_TRUE(f.jpimage->isVisible());
    EXPECT_TRUE(f.ToolBar3->isVisible());
    EXPECT_TRUE(f.entext(1)->hasFocus());
    EXPECT_FALSE(f.entext(2)->isEnabled());
    EXPECT_TRUE(f.text(1)->isHidden());
    EXPECT_EQ(f.runmode, 1);
    // The second line follows the first without losing a byte.
    const std::string text = kLesson.toStdString();
    const std::size_t first = text.find(f.put(1)->caption());
    EXPECT_EQ(text.substr(first + 66, 66), f.put(2)->caption());
}

TEST_F(EnglishPractice, MarksTheWrongLetterAndBackspaceTakesTheMarkAway)
{
    startOnFirstPage();
    typeKeys(1, "abd");
    EXPECT_EQ(form().pd(1)->caption(), "  c");
    QTest::keyClick(form().entext(1), Qt::Key_Backspace);
    EXPECT_EQ(form().pd(1)->caption(), "  ");
    typeKeys(1, "c");
    EXPECT_EQ(form().pd(1)->caption(), "   ");
    EXPECT_EQ(reportAfter([&] { QTest::keyClick(form().entext(1), Qt::Key_Escape); }).total, 3);
    EXPECT_EQ(form().rightnum, 3); // counted as it stood when the row was left
    EXPECT_EQ(form().wrongnum, 0);
}

TEST_F(EnglishPractice, FullRowsCountAndBringTheNextLineAndPage)
{
    startOnFirstPage();
    const QString second = toQt(form().put(2)->caption());
    QInputMethodEvent commit;
    commit.setCommitString(toQt(form().put(1)->caption()) + second.left(3)); // on past the end
    QApplication::sendEvent(form().entext(1), &commit);
    QTest::keyRelease(form().entext(2), Qt::Key_Space);
    EXPECT_TRUE(form().entext(2)->hasFocus());
    EXPECT_TRUE(form().entext(1)->isReadOnly());
    EXPECT_EQ(form().rightnum, 66);
    EXPECT_EQ(form().wrongnum, 0);
    EXPECT_EQ(form().entext(1)->text().size(), 66);
    EXPECT_EQ(form().entext(2)->text(), second.left(3)); // the rest went on to the next row
    EXPECT_EQ(form().pd(2)->caption(), "   ");

    // The last key of the page and the first of the next, rolled over.
    typeKeys(2, second.mid(3).chopped(1));
    QTest::keyPress(form().entext(2), second.back().toLatin1());
    const QString nextFirst = QString::fromLatin1(kLesson.mid(132, 1));
    QTest::keyPress(form().focusWidget(), nextFirst.front().toLatin1());
    QTest::keyRelease(form().focusWidget(), second.back().toLatin1());
    EXPECT_EQ(form().rightnum, 132);
    EXPECT_TRUE(form().entext(1)->hasFocus());
    EXPECT_EQ(form().entext(1)->text(), nextFirst);
    EXPECT_EQ(form().entext(2)->text(), "");
    const std::string text = kLesson.toStdString();
    EXPECT_EQ(form().put(1)->caption(), text.substr(132, 66));
}

TEST_F(EnglishPractice, TheRowsKeepTheInputMethodOut)
{
    startOnFirstPage();
    form().ToolButton7Click(); // a new page unlocks the rows again
    for (int row = 1; row <= 2; ++row)
        EXPECT_FALSE(form().entext(row)->inputMethodQuery(Qt::ImEnabled).toBool());
    EXPECT_TRUE(form().text(1)->inputMethodQuery(Qt::ImEnabled).toBool());
    EXPECT_FALSE(form().bdcput->inputMethodQuery(Qt::ImEnabled).toBool());
    EXPECT_FALSE(form().zgput->inputMethodQuery(Qt::ImEnabled).toBool());
}

TEST_F(EnglishPractice, EscRightAfterTheStartReportsNothing)
{
    startOnFirstPage();
    EXPECT_EQ(reportAfter([&] { QTest::keyClick(form().entext(1), Qt::Key_Escape); }).total, 0);
    EXPECT_TRUE(form().ToolBar1->isVisible());
    EXPECT_TRUE(form().jpimage->isHidden());
    EXPECT_FALSE(form().entext(1)->isEnabled());
}

TEST_F(EnglishPractice, QuitCountsTheFocusedRowOnce)
{
    startOnFirstPage();
    typeKeys(1, "abcx");
    EXPECT_EQ(reportAfter([&] { QTest::mouseClick(form().ToolButton12, Qt::LeftButton); }).total, 4);
    EXPECT_EQ(form().wrongnum, 1);
}

TEST_F(EnglishPractice, TheClockEndsItCountingLetters)
{
    form().practicemin = 1;
    startOnFirstPage();
    typeKeys(1, "abc");
    nowMs += 60'000;
    EXPECT_EQ(reportAfter([&] { form().Timer1Timer(); }).total, 3); // letters, not pairs of bytes
}

} // namespace
} // namespace tavi::testing
