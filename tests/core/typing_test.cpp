// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise/typing.h"

#include <gtest/gtest.h>

namespace tavi {
namespace {

const std::string kModel = "\xD6\xD0\xB9\xFA\xC8\xCB"; // 中国人
const std::string kZhong = "\xD6\xD0", kGuo = "\xB9\xFA", kRen = "\xC8\xCB", kWang = "\xCD\xF5";
const std::string kBlank = "\xA1\xA1";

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
