// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise/radicaldrill.h"
#include "exercise/random.h"
#include "exercise/typingpage.h"
#include "exercise/worddrill.h"

#include <gtest/gtest.h>

namespace tavi {
namespace {

const GbkString kZhong = "\xD6\xD0", kGuo = "\xB9\xFA", kRen = "\xC8\xCB", kWang = "\xCD\xF5";
const GbkString kBlank = "\xA1\xA1";
constexpr std::int64_t kStart = 50'000;

// 中国人 repeated: 60 bytes, so lines of 6 bytes make ten lines and a page wraps.
GbkString threeCharacters(int times)
{
    GbkString text;
    for (int i = 0; i < times; ++i)
        text += kZhong + kGuo + kRen;
    return text;
}

TypingPage chinesePage(int start = 0)
{
    return TypingPage(threeCharacters(10), PageShape{6, 2, 6, true}, start, kStart);
}

// A step of a learner on a row: the row's text after it, and when.
struct Step {
    int row;
    GbkString typed;
    std::int64_t atMs;
};

struct RowCase {
    const char *what;
    std::vector<Step> steps;
    GbkString overlay;      // of row 1 after the steps
    std::size_t logEntries; // judged characters
    Counts counted;         // once row 1 is left with its last text
};

TEST(TypingPage, JudgesEachCharacterOnceAtItsPlaceAndLogsIt)
{
    const std::vector<RowCase> cases{
        {"one right", {{1, kZhong, 10}}, kBlank, 1, {1, 0}},
        {"one wrong", {{1, kWang, 10}}, kZhong, 1, {0, 1}},
        {"a phrase at once", {{1, kZhong + kWang, 10}}, kBlank + kGuo, 2, {1, 1}},
        {"the same text again (a stray release)", {{1, kZhong, 10}, {1, kZhong, 20}}, kBlank, 1, {1, 0}},
        {"backspace and a right one in its place", {{1, kWang, 10}, {1, "", 20}, {1, kZhong, 30}}, kBlank, 2, {1, 0}},
        {"past the line's end", {{1, kZhong + kGuo + kRen + kWang, 10}}, kBlank + kBlank + kBlank, 4, {3, 1}},
    };
    for (const RowCase &c : cases) {
        TypingPage page = chinesePage();
        for (const Step &step : c.steps)
            page.judge(step.row, step.typed, kStart + step.atMs);
        EXPECT_EQ(page.overlay(1), c.overlay) << c.what;
        EXPECT_EQ(page.log().size(), c.logEntries) << c.what;
        page.count(1, c.steps.back().typed);
        EXPECT_EQ(page.counts(), c.counted) << c.what;
    }
}

// The overlay of a one-line page of 中国人 after the row held each text in turn, as the
// key releases find it.
struct OverlayCase {
    const char *what;
    std::vector<GbkString> texts;
    GbkString overlay;
};

TEST(TypingPage, TheOverlayMarksEachUnitOnceAtItsPlace)
{
    const GbkString model = kZhong + kGuo + kRen;
    const std::vector<OverlayCase> cases{
        {"one right character", {kZhong}, kBlank},
        {"one wrong character", {kWang}, kZhong},
        {"a phrase committed at once", {kZhong + kWang}, kBlank + kGuo},
        {"a phrase after one right", {kZhong, model}, kBlank + kBlank + kBlank},
        {"a phrase past the model's end", {kZhong + kGuo, model + kWang + kWang}, kBlank + kBlank + kBlank},
        {"backspace", {kZhong + kWang, kZhong}, kBlank},
        {"backspace to nothing", {kZhong, ""}, ""},
        {"a stray release", {kZhong, kZhong}, kBlank},
        {"rollover: two keys in before the first is up", {"ab"}, model.substr(0, 2)},
        {"a half-width letter against a character", {"a"}, model.substr(0, 1)},
        {"the second half-width letter", {"a", "ab"}, kZhong},
        {"a unit replaced in the middle", {kZhong + kWang + kRen, model}, kBlank + kBlank + kBlank},
        {"a unit deleted in the middle: the rest moves left", {model, kZhong + kRen}, kBlank + kGuo},
        {"a unit inserted in the middle", {kZhong + kRen, model}, kBlank + kBlank + kBlank},
        {"a paste over a selection", {kZhong + kWang + kWang, model}, kBlank + kBlank + kBlank},
        {"the first unit deleted", {model, kGuo + kRen}, kZhong + kGuo},
    };
    for (const OverlayCase &c : cases) {
        TypingPage page(model, PageShape{1, 2, 6, true}, 0, kStart);
        for (const GbkString &text : c.texts)
            page.judge(1, text, kStart);
        EXPECT_EQ(page.overlay(1), c.overlay) << c.what;
    }
    TypingPage english("abc", PageShape{1, 1, 3, false}, 0, kStart);
    english.judge(1, "abd", kStart);
    EXPECT_EQ(english.overlay(1), "  c");
    english.judge(1, "ab", kStart);
    EXPECT_EQ(english.overlay(1), "  ");
}

TEST(TypingPage, TheLogHoldsTimeExpectedTypedVerdictAndPlaceInTheText)
{
    TypingPage page = chinesePage();
    page.judge(1, kZhong, kStart + 1200);
    page.judge(1, kZhong + kWang, kStart + 2500);
    page.judge(2, kZhong + kGuo + kRen + kZhong, kStart + 3000); // one past the line's end: no place
    ASSERT_EQ(page.log().size(), 6u);
    EXPECT_EQ(page.log()[0], (Keystroke{1200, kZhong, kZhong, true, 0}));
    EXPECT_EQ(page.log()[1], (Keystroke{2500, kGuo, kWang, false, 1}));
    EXPECT_EQ(page.log()[2].place, 3); // row 2 starts at the text's fourth character
    EXPECT_EQ(page.log()[4].place, 5);
    EXPECT_EQ(page.log()[5], (Keystroke{3000, {}, kZhong, false, -1}));
    // The next page goes on from where this one ended.
    page.nextPage();
    page.judge(1, kZhong, kStart + 4000);
    EXPECT_EQ(page.log().back().place, 18);
}

TEST(TypingPage, ACorrectionInTheMiddleIsLoggedWhereItIsMadeAndNothingElseTwice)
{
    // 中王人王 against 中国人王; two steps left, Backspace, then 国 typed in its place.
    const GbkString model = kZhong + kGuo + kRen + kWang;
    TypingPage page(model, PageShape{1, 2, 8, true}, 0, kStart);
    page.judge(1, kZhong + kWang + kRen + kWang, kStart + 100);
    page.judge(1, kZhong + kRen + kWang, kStart + 200);
    EXPECT_EQ(page.overlay(1), kBlank + kGuo + kRen); // the moved units are judged where they are now
    page.judge(1, model, kStart + 300);
    EXPECT_EQ(page.overlay(1), kBlank + kBlank + kBlank + kBlank);
    EXPECT_EQ(page.log(), (std::vector<Keystroke>{{100, kZhong, kZhong, true, 0},
                                                  {100, kGuo, kWang, false, 1},
                                                  {100, kRen, kRen, true, 2},
                                                  {100, kWang, kWang, true, 3},
                                                  {300, kGuo, kGuo, true, 1}}));
}

// A text typed once ends where it ends; any other starts again. The model text typed is
// what the fewest keys are taken over.
TEST(TypingPage, ATextTypedOnceEndsWithItsLastLine)
{
    TypingPage once(threeCharacters(2) + kZhong, PageShape{6, 2, 6, true, true}, 0, kStart); // 2 lines and a bit
    EXPECT_EQ(once.line(3), kZhong);
    EXPECT_EQ(once.line(4), "");
    EXPECT_FALSE(once.endsWith(2));
    EXPECT_TRUE(once.endsWith(3));
    EXPECT_EQ(once.lineAfter(6), "");
    TypingPage again(threeCharacters(2) + kZhong, PageShape{6, 2, 6, true}, 0, kStart);
    EXPECT_EQ(again.line(4), kZhong + kGuo + kRen);
    EXPECT_FALSE(again.endsWith(3));

    // Exactly a page: it ends with the sixth row.
    TypingPage page(threeCharacters(6), PageShape{6, 2, 6, true, true}, 0, kStart);
    EXPECT_TRUE(page.endsWith(6));

    once.count(1, kZhong + kWang + kRen);
    once.count(2, kZhong);
    EXPECT_EQ(once.typedModelText(), kZhong + kGuo + kRen + kZhong);
}

TEST(RowChange, FindsTheUnitsPutInBetweenTwoJudgements)
{
    struct Case {
        const char *what;
        GbkString before, after;
        RowChange change;
    };
    const std::vector<Case> cases{
        {"typed at the end", "ab", "abc", {2, 1}},
        {"nothing changed", "abc", "abc", {3, 0}},
        {"deleted at the end", "abc", "ab", {2, 0}},
        {"deleted in the middle", "abc", "ac", {1, 0}},
        {"inserted in the middle", "ac", "abc", {1, 1}},
        {"replaced in the middle", "abc", "axc", {1, 1}},
        {"two over one", "abc", "axyc", {1, 2}},
        {"the same again: taken as typed at the end", "aa", "aaa", {2, 1}},
        {"everything new", "abc", "xyz", {0, 3}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(changedUnits(c.before, c.after, 1), c.change) << c.what;
    EXPECT_EQ(changedUnits(kZhong + "a", kZhong + "ab", 2), (RowChange{1, 1})) << "half a unit completed";
}

TEST(TypingPage, ARowLeftAgainCountsByItsLatestTextOnly)
{
    TypingPage page = chinesePage();
    EXPECT_EQ(page.count(1, kWang + kWang), kWang + kWang);
    EXPECT_EQ(page.counts(), (Counts{0, 2}));
    page.count(1, kZhong + kGuo);
    EXPECT_EQ(page.counts(), (Counts{2, 0}));
    EXPECT_EQ(page.activeRow(), 1);
    page.count(2, kZhong);
    EXPECT_EQ(page.counts(), (Counts{3, 0}));
    // A new page starts its rows afresh; what was counted stays.
    page.nextPage();
    page.count(1, kWang);
    EXPECT_EQ(page.counts(), (Counts{3, 1}));
}

TEST(TypingPage, ARowKeepsNoMoreThanItsLine)
{
    TypingPage page = chinesePage();
    EXPECT_FALSE(page.isFull(1, kZhong + kGuo));
    EXPECT_TRUE(page.isFull(1, kZhong + kGuo + kRen));
    EXPECT_EQ(page.count(1, kZhong + kGuo + kRen + kWang), kZhong + kGuo + kRen);
    EXPECT_EQ(page.counts(), (Counts{3, 1})); // the character past the end counts wrong
}

TEST(TypingPage, PagesFollowEachOtherAndWrapToTheBeginning)
{
    TypingPage page = chinesePage(1);
    const GbkString line = kZhong + kGuo + kRen;
    for (int row = 1; row <= 6; ++row)
        EXPECT_EQ(page.line(row), line) << row;
    EXPECT_EQ(page.lineAfter(3), line);
    EXPECT_EQ(page.lineAfter(6), line); // the next page's first line
    page.judge(1, kWang, kStart);
    page.enterRow(2);
    page.nextPage();
    EXPECT_EQ(page.overlay(1), "");
    EXPECT_EQ(page.activeRow(), 1);
    // Ten lines in the text: the second page has lines 7 to 10, then the beginning again.
    page.nextPage();
    EXPECT_EQ(page.line(1), line);
}

TEST(TypingPage, EnglishJudgesLetterByLetterFromAnyStart)
{
    TypingPage page("abcdefgh", PageShape{2, 1, 3, false}, 2, kStart);
    EXPECT_EQ(page.line(1), "bcd"); // an even start is kept
    EXPECT_EQ(page.line(2), "efg");
    page.judge(1, "bxd", kStart + 5);
    EXPECT_EQ(page.overlay(1), " c ");
    page.count(1, "bxd");
    EXPECT_EQ(page.counts(), (Counts{2, 1}));
    ASSERT_EQ(page.log().size(), 3u);
    EXPECT_EQ(page.log()[1], (Keystroke{5, "c", "x", false, 2}));
}

TEST(TypingPage, ARandomStartIsOddAndInTheFirstHalf)
{
    Random random(7);
    const GbkString text = threeCharacters(10);
    for (int i = 0; i < 200; ++i) {
        const int start = TypingPage::randomStart(text, [&random](int n) { return random.below(n); });
        EXPECT_TRUE(start == 0 || (start % 2 == 1 && start < 30)) << start;
    }
}

TEST(TypingPage, TheFiguresComeFromTheCountsAndTheClock)
{
    TypingPage page = chinesePage();
    page.count(1, kZhong + kGuo + kWang);
    page.clock().tick(kStart + 60'000);
    const ReportFigures figures = page.figures();
    EXPECT_EQ(figures.right, 2);
    EXPECT_EQ(figures.wrong, 1);
    EXPECT_EQ(figures.total, 3);
    EXPECT_EQ(figures.speed, 3);
}

TextStore wordList(std::initializer_list<const char *> lines)
{
    TextStore list;
    for (const char *line : lines)
        list.addLine(line);
    return list;
}

TEST(WordDrill, AnswersAreJudgedWholeAndMoveOn)
{
    WordDrill drill(wordList({"apple*a fruit", "book*to read", "cat*an animal"}), 1, kStart);
    EXPECT_EQ(drill.word(), "book");
    EXPECT_EQ(drill.meaning(), "to read");
    drill.answer("book", kStart + 3000);
    EXPECT_EQ(drill.mark(), "\xA1\xCC"); // √
    EXPECT_EQ(drill.word(), "cat");
    drill.answer("cap", kStart + 4000);
    EXPECT_EQ(drill.mark(), "\xA1\xC1"); // ×
    EXPECT_EQ(drill.word(), "apple");    // past the last: the first
    EXPECT_EQ(drill.counts(), (Counts{1, 1}));
    EXPECT_EQ(drill.log(), (std::vector<Keystroke>{{3000, "book", "book", true}, {4000, "cat", "cap", false}}));
    drill.clearMark();
    EXPECT_EQ(drill.mark(), "");
}

TEST(WordDrill, PreviousGoesRoundAndALineWithoutAStarIsSkippedInPlace)
{
    WordDrill drill(wordList({"apple*a fruit", "no entry here", "cat*an animal"}), 0, kStart);
    drill.previous();
    EXPECT_EQ(drill.word(), "cat");
    drill.next(); // round to the first
    EXPECT_EQ(drill.word(), "apple");
    drill.next(); // no entry: the last one stays
    EXPECT_EQ(drill.position(), 1);
    EXPECT_EQ(drill.word(), "apple");
    EXPECT_EQ(drill.meaning(), "a fruit");
}

TEST(WordDrill, AStartOnALineThatIsNoEntryGoesOnToTheNextEntry)
{
    WordDrill drill(wordList({"apple*a fruit", "\x01\xFF*\x02", "", "cat*an animal"}), 1, kStart);
    EXPECT_EQ(drill.word(), "cat");
    EXPECT_EQ(drill.position(), 3);
}

TEST(WordDrill, AMeaningMayHoldStars)
{
    WordDrill drill(wordList({"a*b*c"}), 0, kStart);
    EXPECT_EQ(drill.word(), "a");
    EXPECT_EQ(drill.meaning(), "b*c");
}

class RadicalDrillTest : public ::testing::Test {
  protected:
    RadicalTable table;
    Random random{3};

    // The key letter that answers the drill's current radical.
    GbkString keyNow(const RadicalDrill &drill) const { return table.find(drill.radical())->keyText(); }
};

TEST_F(RadicalDrillTest, ARightKeyLeavesTheRadicalAWrongOneACross)
{
    RadicalDrill drill(table, random, kStart);
    ASSERT_EQ(byteLength(drill.row()), 2 * kRadicalRowLength);
    const GbkString first = drill.radical();
    drill.answer(keyNow(drill), kStart + 100);
    const GbkString second = drill.radical();
    drill.answer("z", kStart + 200);
    EXPECT_EQ(drill.marks(), first + GbkString(kRadicalCross));
    EXPECT_EQ(drill.log()[1], (Keystroke{200, second, "z", false}));
    drill.back();
    EXPECT_EQ(drill.marks(), first);
    EXPECT_EQ(drill.radical(), second);
    EXPECT_EQ(drill.hint().substr(0, 2), keyNow(drill) + " ");
    drill.countRow();
    EXPECT_EQ(drill.counts(), (Counts{1, 0}));
    drill.countRow(); // counted once only
    EXPECT_EQ(drill.counts(), (Counts{1, 0}));
}

TEST_F(RadicalDrillTest, TheLastPlaceCountsTheRowAndDrawsTheNext)
{
    RadicalDrill drill(table, random, kStart);
    for (int place = 1; place < kRadicalRowLength; ++place)
        drill.answer(keyNow(drill), kStart);
    const GbkString row = drill.row();
    drill.answer("z", kStart);
    EXPECT_EQ(drill.counts(), (Counts{kRadicalRowLength - 1, 1}));
    EXPECT_EQ(drill.marks(), "");
    EXPECT_NE(drill.row(), row);
}

TEST_F(RadicalDrillTest, ANewRowDropsTheAnswersUncounted)
{
    RadicalDrill drill(table, random, kStart);
    drill.answer(keyNow(drill), kStart);
    drill.newRow();
    drill.countRow();
    EXPECT_EQ(drill.counts(), (Counts{0, 0}));
    EXPECT_EQ(drill.log().size(), 1u);
}

} // namespace
} // namespace tavi
