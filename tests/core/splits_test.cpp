// SPDX-License-Identifier: GPL-3.0-or-later
#include "wubi/splits.h"

#include <gtest/gtest.h>

namespace tavi {
namespace {

std::string g(std::string_view utf8)
{
    return utf8ToGbk(utf8);
}

// Each way a code ends, as the table's line gives it and the rules make the code.
TEST(CharacterSplit, GivesTheCodeTheRulesMakeOfItsRadicals)
{
    const struct {
        const char *line; // UTF-8 here
        const char *code;
        const char *shown;
    } cases[]{
        {"的\t白r 勹q 丶y\tI 1 4", "rqyy", "的 = 白 r · 勹 q · 丶 y · 识别码 y"},
        {"汉\t氵i 又c\tI 1 4", "icy", "汉 = 氵 i · 又 c · 识别码 y"},
        {"我\t丿t 扌r 乙n 丿t\t", "trnt", "我 = 丿 t · 扌 r · 乙 n · 丿 t"},
        {"就\t亠口y 小i 𠂇d 乚n 丶y\t", "yidy", "就 = 亠口 y · 小 i · 𠂇 d · 乚 n · 丶 y"}, // first three and last
        {"王\t王g\tK", "gggg", "王 = 王 gggg（键名）"},
        {"一\t一g\tS", "ggll", "一 = 一 ggll（单笔画）"},
        {"五\t五g\tR ghg", "gghg", "五 = 五 g · 笔画 ghg（成字字根）"},
        {"十\t十f\tR gh", "fgh", "十 = 十 f · 笔画 gh（成字字根）"},
    };
    for (const auto &c : cases) {
        const std::optional<CharacterSplit> split = parseSplit(g(c.line));
        ASSERT_TRUE(split) << c.line;
        EXPECT_EQ(split->code(), c.code) << c.line;
        EXPECT_EQ(splitLine(*split), g(c.shown)) << c.line;
        EXPECT_EQ(splitTableLine(*split), g(c.line)) << c.line;
    }
}

TEST(CharacterSplit, ALineThatIsNoSplitIsRefused)
{
    for (const char *line : {
             "的\t白r 勹q\t",          // two radicals need a 识别码
             "的\t白r 勹q 丶y\tI 4 4", // no fourth structure
             "的\t白r 勹q 丶y\tI 1 6", // no sixth stroke
             "的\t白 勹q 丶y\tI 1 4",  // a radical without its key
             "的\t白z 勹q 丶y\tI 1 4", // z is no key of a code
             "王\t王g 一g\tK",         // a key name is one radical
             "的白r勹q丶y",            // no tabs
             "的\t白r 勹q 丶y\tX",     // an ending of no kind
         })
        EXPECT_FALSE(parseSplit(g(line))) << line;
}

TEST(SplitTable, FindsALineByItsCharacterOnly)
{
    SplitTable table;
    table.assign(g("汉\t氵i 又c\tI 1 4\r\n的\t白r 勹q 丶y\tI 1 4\r\n"));
    const std::optional<CharacterSplit> found = table.find(g("的"));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->code(), "rqyy");
    EXPECT_FALSE(table.find(g("又"))); // inside a line, not at its start
    EXPECT_FALSE(table.find(g("国")));
}

} // namespace
} // namespace tavi
