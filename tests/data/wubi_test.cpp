// SPDX-License-Identifier: GPL-3.0-or-later
#include "checks.h"
#include "lessons.h"
#include "wubi.h"

#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>

namespace tavi::data {
namespace {

std::string g(std::string_view utf8)
{
    return utf8ToGbk(utf8);
}

// A few entries as the dictionary holds them, and what each input method offers on the
// first page of their codes.
const std::vector<WubiEntry> kEntries{
    {g("开"), "ga", 9},   {g("开"), "gak", 8},  {g("开"), "gakh", 7}, // a level-2 character
    {g("蒌"), "ao", 5},   {g("蒌"), "aovf", 4},                       // ibus gives 苂 for ao
    {g("齰"), "hb", 6},   {g("齰"), "hbth", 1},                       // outside GB2312
    {g("群"), "vtkd", 6}, {g("君"), "vtkd", 2},                       // one code, two characters
    {g("的"), "r", 9},    {g("的"), "rqyy", 9},
};
const Engines kEngines{
    {{"ga", {g("开")}},
     {"ao", {g("苂"), g("蒌")}},
     {"hb", {g("齰")}},
     {"vtkd", {g("群"), g("君")}},
     {"r", {g("的")}},
     {"rqyy", {g("的")}}},
    {{"ga", {g("开")}},
     {"ao", {g("蒌")}},
     {"hb", {g("齰")}},
     {"vtkd", {g("君"), g("群")}},
     {"r", {g("的")}},
     {"rqyy", {g("的")}}},
};

TEST(WubiData, TheLevelTwoDrillHoldsWhatBothInputMethodsGiveFirst)
{
    const WubiData data = buildWubiData(kEntries, kEngines);
    EXPECT_EQ(data.levelTwoShort, std::vector<GbkString>{g("开")});
}

TEST(WubiData, TheShortCodeTableListsCodesShortestFirstAndFlagsTheShared)
{
    const WubiData data = buildWubiData(kEntries, kEngines);
    const GbkString table = shortCodeTableText(data, kEngines);
    // Codes the input methods do not give it (here: not listed at all) are flagged too.
    for (const char *line : {"开 ga gak* gakh*\r\n", "的 r rqyy\r\n", "群 vtkd*\r\n", "君 vtkd*\r\n"})
        EXPECT_NE(table.find(g(line)), std::string::npos) << line;
    EXPECT_TRUE(checkShortCodeTable(table).empty());
}

TEST(WubiData, APhraseIsFlaggedByTheRuleOfACharacter)
{
    const std::vector<WubiEntry> phrases{{g("湖北省"), "iuit", 3}, {g("王大家"), "gdpe", 2}};
    const Engines engines{{{"iuit", {g("湖北省")}}, {"gdpe", {g("王大家")}}},
                          {{"iuit", {g("河北省"), g("湖北省")}}, {"gdpe", {g("王大家")}}}};
    const GbkString table = codeTableText(phrases, 3, engines);
    EXPECT_EQ(table, g("湖北省iuit*\r\n王大家gdpe\r\n"));
    EXPECT_TRUE(checkCodeTable(table, 3).empty());
    EXPECT_EQ(codeTableText({{g("王"), "gggg", 1}}, 1, engines), g("王     gggg\r\n")); // no flags in table 1
}

TEST(WubiData, CandidatesAreReadInTheOrderOffered)
{
    const std::string path = ::testing::TempDir() + "candidates.txt";
    std::ofstream(path) << "KeyCode=abc\n[Data]\nvtkd 君\nvtkd 群\nr\t的\nzz 不\n";
    const CandidatePages pages = readCandidatePages(path);
    EXPECT_EQ(pages, (CandidatePages{{"vtkd", {g("君"), g("群")}}, {"r", {g("的")}}}));
    EXPECT_EQ(placeOn(pages, "vtkd", g("群")), 2);
    EXPECT_EQ(placeOn(pages, "vtkd", g("羣")), 0); // not on the page
    EXPECT_EQ(placeOn(pages, "vtk", g("君")), 0);  // a code with no page
    std::remove(path.c_str());
}

TEST(WubiData, ThePlacesNameEachInputMethodsSelectionKeyForEveryFlaggedCode)
{
    WubiData data = buildWubiData(kEntries, kEngines);
    data.tables[2] = {{g("日文"), "jjyy", 3}};
    Engines engines = kEngines;
    engines.ibus["jjyy"] = {g("日文")}; // fcitx5 has no page at jjyy
    // A line for each code some engine does not give first; 的's codes have none.
    const GbkString places = candidatePlacesText(data, engines);
    for (const char *line :
         {"君 vtkd 1 2\r\n", "群 vtkd 2 1\r\n", "蒌 ao 1 2\r\n", "开 gak 0 0\r\n", "日文 jjyy 0 1\r\n"})
        EXPECT_NE(places.find(g(line)), std::string::npos) << line;
    EXPECT_EQ(places.find(g("的 ")), std::string::npos);
    // The phrase drills hold only what both offer.
    EXPECT_EQ(frequentPhrases(data, engines, 2, 10), "");
    engines.fcitx5["jjyy"] = {g("曰文"), g("日文")};
    EXPECT_EQ(frequentPhrases(data, engines, 2, 10), g("日文"));
}

TEST(ShortCodeTableCheck, FindsLinesTheHintCannotRead)
{
    const std::string bad[]{
        g("的r\r\n"),             // no blank before the code
        g("的 rqyy r\r\n"),       // codes not shortest first
        g("的 rz\r\n"),           // not a code letter
        g("的 r\r\n的 rqyy\r\n"), // one character twice
        g("的 r\n"),              // LF alone
    };
    for (const std::string &table : bad)
        EXPECT_FALSE(checkShortCodeTable(table).empty()) << table;
}

} // namespace
} // namespace tavi::data
