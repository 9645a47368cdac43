#include "fixture.h"

#include "reportform.h"

namespace tavi::testing {
namespace {

const QString kList = QStringLiteral("apple*n. 苹果\r\na*b*c\r\n*empty word\r\nno star here\r\nlast*最后\r\n");

class WordDrill : public ProgramTest {
  protected:
    void prepareAppdir() override { writeDataFile("xxyy.eng", toGbk(kList).c_str()); }
    void start()
    {
        form().ToolButtonClick(4);
        QTest::mouseClick(form().Label22, Qt::LeftButton);
    }
    void show(int line)
    {
        form().textpos = line;
        form().areyouok();
    }
    void answer(const QString &typed)
    {
        form().bdcput->setText(typed);
        QTest::keyClick(form().bdcput, Qt::Key_Return);
    }
    GbkString word() { return form().pd(1)->caption(); }
    GbkString mark() { return form().bdcpd->caption(); }
};

TEST_F(WordDrill, ShowsTheWordOverItsEmbossedCopyAndTheMeaningBelow)
{
    start();
    TForm1 &f = form();
    EXPECT_EQ(f.dqzt1->caption(), gbk("当前状态：轻松背单词之小学英语！"));
    EXPECT_EQ(f.textlen, 5);
    EXPECT_EQ(f.runmode, 3);
    EXPECT_TRUE(f.bdcput->hasFocus());
    show(0);
    EXPECT_EQ(f.put(1)->caption(), "apple");
    EXPECT_EQ(word(), "apple");
    EXPECT_EQ(f.pd(2)->caption(), gbk("n. 苹果"));
    EXPECT_FALSE(f.put(1)->isEnabled());
    EXPECT_EQ(f.pd(1)->textColor(), QColor(0, 0, 0));
    EXPECT_EQ(f.put(1)->pos(), QPoint(56, 90));
    EXPECT_EQ(f.put(2)->pos(), QPoint(56, 150));
    EXPECT_EQ(f.pd(1)->font().pixelSize(), 20);
}

TEST_F(WordDrill, EnterJudgesTheWordExactly)
{
    start();
    struct Case {
        const char *typed;
        const char *mark;
    };
    for (const Case c : {Case{"apple", "√"}, Case{"Apple", "×"}, Case{"apple ", "×"}}) {
        show(0);
        answer(c.typed);
        EXPECT_EQ(mark(), gbk(c.mark)) << c.typed;
        EXPECT_EQ(form().textpos, 1) << c.typed; // on to the next entry
        EXPECT_EQ(form().bdcput->text(), "") << c.typed;
    }
    EXPECT_EQ(form().rightnum, 1);
    EXPECT_EQ(form().wrongnum, 2);
}

TEST_F(WordDrill, TheWordEndsAtTheFirstStar)
{
    start();
    show(1);
    EXPECT_EQ(word(), "a");
    EXPECT_EQ(form().pd(2)->caption(), "b*c");
    show(2);
    EXPECT_EQ(word(), "");
    answer("");
    EXPECT_EQ(mark(), gbk("√"));
}

TEST_F(WordDrill, ALineWithoutAStarKeepsTheEntryBefore)
{
    start();
    show(2);
    show(3);
    EXPECT_EQ(form().starpos, -1);
    EXPECT_EQ(form().pd(2)->caption(), "empty word");
    answer("");
    EXPECT_EQ(mark(), gbk("√"));
    EXPECT_EQ(word(), "last");
}

TEST_F(WordDrill, StepsWrapAtBothEndsAndKeepTheMark)
{
    start();
    show(4);
    answer("last");
    EXPECT_EQ(word(), "apple"); // past the last line: the first
    QTest::mouseClick(form().ToolButton13, Qt::LeftButton);
    EXPECT_EQ(word(), "last"); // before the first line: the last
    EXPECT_EQ(mark(), gbk("√"));
    form().bdcput->setText("typed");
    QTest::mouseClick(form().ToolButton14, Qt::LeftButton);
    EXPECT_EQ(word(), "apple");
    EXPECT_EQ(form().bdcput->text(), "");
    EXPECT_EQ(mark(), gbk("√"));
    EXPECT_TRUE(form().bdcput->hasFocus());
}

TEST_F(WordDrill, AnyKeyClearsTheMark)
{
    start();
    show(0);
    answer("x");
    ASSERT_EQ(mark(), gbk("×"));
    QTest::keyClick(form().bdcput, Qt::Key_A);
    EXPECT_EQ(mark(), "");
}

TEST_F(WordDrill, TheReportCountsWordsAndEscDropsTheAnswerBeingTyped)
{
    // Left over from a Chinese row before the drill: it must not join the word counts.
    form().typedline = gbk("中国人");
    form().modelline = gbk("中国人");
    start();
    show(0);
    answer("apple");
    answer("x");
    form().bdcput->setText("half typ");
    int total = -1, right = -1;
    whenModalShown([&](QWidget *) {
        total = std::stoi(windows().report->a1->caption());
        right = std::stoi(windows().report->b1->caption());
        windows().report->close();
    });
    QTest::keyClick(form().bdcput, Qt::Key_Escape);
    EXPECT_EQ(total, 2);
    EXPECT_EQ(right, 1);
    // The report put the lines back as the Chinese rows want them.
    EXPECT_TRUE(form().put(1)->isEnabled());
    EXPECT_EQ(form().pd(1)->textColor(), QColor(255, 0, 0));
    EXPECT_EQ(form().pd(1)->font().pixelSize(), 16);
    EXPECT_EQ(form().put(2)->pos(), QPoint(56, 144));
    EXPECT_EQ(mark(), "");
}

} // namespace
} // namespace tavi::testing
