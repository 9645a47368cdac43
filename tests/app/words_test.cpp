// SPDX-License-Identifier: GPL-3.0-or-later
#include "fixture.h"

#include "exercise/worddrill.h"
#include "reportdialog.h"

namespace tavi::testing {
namespace {

const QString kList = QStringLiteral("apple*n. 苹果\r\na*b*c\r\n*empty word\r\nno star here\r\nlast*最后\r\n");

class WordDrillScreen : public ProgramTest {
  protected:
    void prepareAppdir() override { writeDataFile("xxyy.eng", toGbk(kList).c_str()); }
    void start()
    {
        startAtTheBeginning(); // the first entry
        chooseMenu(4, "primaryWordsEntry");
    }
    template <class T = QWidget> T *onPage(const char *name) { return find<T>(name, "wordPage"); }
    RowEdit *box() { return onPage<RowEdit>("wordRow"); }
    int position() { return dynamic_cast<const WordDrill &>(*form().exercise()).position(); }
    // Steps on with the "next" button to the entry on `line`.
    void show(int line)
    {
        while (position() != line)
            QTest::mouseClick(onPage("nextWord"), Qt::LeftButton);
    }
    void answer(const QString &typed)
    {
        box()->setText(typed);
        QTest::keyClick(box(), Qt::Key_Return);
    }
    GbkString word() { return onPage<GbkLabel>("word")->caption(); }
    GbkString meaning() { return onPage<GbkLabel>("meaning")->caption(); }
    GbkString mark() { return onPage<GbkLabel>("wordMark")->caption(); }
};

TEST_F(WordDrillScreen, ShowsTheWordOverItsEmbossedCopyAndTheMeaningBelow)
{
    start();
    EXPECT_EQ(onPage<GbkLabel>("status")->caption(), gbk("当前状态：轻松背单词之小学英语！"));
    EXPECT_TRUE(box()->hasFocus());
    EXPECT_EQ(word(), "apple");
    EXPECT_EQ(meaning(), gbk("n. 苹果"));
    const QList<GbkLabel *> copies = find("wordPage")->findChildren<GbkLabel *>();
    const auto lower = std::find_if(copies.begin(), copies.end(), [this](GbkLabel *label) {
        return label != onPage<GbkLabel>("word") && label->caption() == "apple";
    });
    ASSERT_NE(lower, copies.end());
    EXPECT_FALSE((*lower)->isEnabled()); // drawn embossed under the black copy
    EXPECT_EQ(onPage<GbkLabel>("word")->textColor(), QColor(0, 0, 0));
    EXPECT_EQ(onPage("word")->mapTo(&form(), QPoint()), QPoint(56, 90));
    EXPECT_EQ(onPage("meaning")->mapTo(&form(), QPoint()), QPoint(56, 150));
    EXPECT_EQ(onPage("word")->font().pixelSize(), 20);
}

TEST_F(WordDrillScreen, EnterJudgesTheWordExactly)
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
        EXPECT_EQ(position(), 1) << c.typed; // on to the next entry
        EXPECT_EQ(box()->text(), "") << c.typed;
    }
    EXPECT_EQ(counts(), (Counts{1, 2}));
}

TEST_F(WordDrillScreen, TheWordEndsAtTheFirstStar)
{
    start();
    show(1);
    EXPECT_EQ(word(), "a");
    EXPECT_EQ(meaning(), "b*c");
}

TEST_F(WordDrillScreen, ALineThatIsNoEntryKeepsTheEntryBefore)
{
    start();
    for (const int line : {2, 3}) { // a line with no word, then one without a star
        show(line);
        EXPECT_EQ(word(), "a") << line;
        EXPECT_EQ(meaning(), "b*c") << line;
    }
    answer("a");
    EXPECT_EQ(mark(), gbk("√"));
    EXPECT_EQ(word(), "last");
}

TEST_F(WordDrillScreen, StepsWrapAtBothEndsAndKeepTheMark)
{
    start();
    show(4);
    answer("last");
    EXPECT_EQ(word(), "apple"); // past the last line: the first
    QTest::mouseClick(onPage("previousWord"), Qt::LeftButton);
    EXPECT_EQ(word(), "last"); // before the first line: the last
    EXPECT_EQ(mark(), gbk("√"));
    box()->setText("typed");
    QTest::mouseClick(onPage("nextWord"), Qt::LeftButton);
    EXPECT_EQ(word(), "apple");
    EXPECT_EQ(box()->text(), "");
    EXPECT_EQ(mark(), gbk("√"));
    EXPECT_TRUE(box()->hasFocus());
}

TEST_F(WordDrillScreen, AnyKeyClearsTheMark)
{
    start();
    answer("x");
    ASSERT_EQ(mark(), gbk("×"));
    QTest::keyClick(box(), Qt::Key_A);
    EXPECT_EQ(mark(), "");
}

TEST_F(WordDrillScreen, TheReportCountsWordsAndEscDropsTheAnswerBeingTyped)
{
    start();
    answer("apple");
    answer("x");
    box()->setText("half typ");
    const ReportFigures shown = reportAfter([&] { QTest::keyClick(box(), Qt::Key_Escape); });
    EXPECT_EQ(shown.total, 2);
    EXPECT_EQ(shown.right, 1);
    EXPECT_TRUE(onStartScreen());
    // The next drill starts with no mark of this one.
    start();
    EXPECT_EQ(mark(), "");
    EXPECT_EQ(counts(), (Counts{0, 0}));
}

} // namespace
} // namespace tavi::testing
