#include "typing.h"

#include <gtest/gtest.h>

namespace tavi {
namespace {

const std::string kModel = "\xD6\xD0\xB9\xFA\xC8\xCB"; // 中国人
const std::string kZhong = "\xD6\xD0", kGuo = "\xB9\xFA", kRen = "\xC8\xCB", kWang = "\xCD\xF5";
const std::string kBlank = "\xA1\xA1";

struct KeyUp {
    const char *what;
    std::string overlay; // before the release
    std::string typed;   // the row's text at the release
    std::string expected;
};

TEST(JudgedOverlay, MarksEachUnitOnceAtItsPlace)
{
    const std::vector<KeyUp> cases{
        {"one right character", "", kZhong, kBlank},
        {"one wrong character", "", kWang, kZhong},
        {"a phrase committed at once", "", kZhong + kWang, kBlank + kGuo},
        {"a phrase after one right", kBlank, kZhong + kGuo + kRen, kBlank + kBlank + kBlank},
        {"a phrase past the model's end", kBlank + kBlank, kZhong + kGuo + kRen + kWang + kWang,
         kBlank + kBlank + kBlank},
        {"backspace", kBlank + kZhong, kZhong, kBlank},
        {"backspace to nothing", kBlank, "", ""},
        {"a stray release", kBlank, kZhong, kBlank},
        {"rollover: two keys in before the first is up", "", "ab", kModel.substr(0, 2)},
        {"a half-width letter against a character", "", "a", kModel.substr(0, 1)},
        {"the second half-width letter", kModel.substr(0, 1), "ab", kZhong},
    };
    for (const KeyUp &c : cases)
        EXPECT_EQ(judgedOverlay(c.overlay, c.typed, kModel), c.expected) << c.what;
}

TEST(JudgedOverlay, EnglishJudgesByteByByte)
{
    EXPECT_EQ(judgedOverlay("", "abd", "abc", 1), "  c");
    EXPECT_EQ(judgedOverlay("  c", "ab", "abc", 1), "  ");
}

TEST(CountRow, CountsUnitsFromTheStartOfTheRow)
{
    EXPECT_EQ(countRow(kZhong + kWang + kRen, kModel), (Counts{2, 1}));
    EXPECT_EQ(countRow(kModel + kWang, kModel), (Counts{3, 1})); // past the end is wrong
    EXPECT_EQ(countRow("", kModel), (Counts{0, 0}));
    EXPECT_EQ(countRow("a" + kZhong, kModel), (Counts{0, 2})); // a half-width letter shifts the rest
    EXPECT_EQ(countRow("abd", "abc", 1), (Counts{2, 1}));
}

TEST(RowTally, ARowLeftAgainCountsByItsLatestTextOnly)
{
    RowTally tally;
    EXPECT_EQ(tally.recount(3, {2, 1}), (Counts{2, 1}));
    EXPECT_EQ(tally.recount(3, {4, 1}), (Counts{2, 0}));   // the row grew
    EXPECT_EQ(tally.recount(3, {1, 0}), (Counts{-3, -1})); // and was cut back
    EXPECT_EQ(tally.recount(1, {5, 0}), (Counts{5, 0}));   // other rows apart
    tally.newPage();
    EXPECT_EQ(tally.recount(3, {0, 0}), (Counts{0, 0})); // an emptied row takes nothing back
}

} // namespace
} // namespace tavi
