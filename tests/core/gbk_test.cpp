// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/gbk.h"

#include <gtest/gtest.h>

namespace tavi {
namespace {

struct SubstringCase {
    const char *text;
    int start;
    int count;
    const char *expected;
};

void PrintTo(const SubstringCase &c, std::ostream *out)
{
    *out << '"' << c.text << "\" " << c.start << ' ' << c.count;
}

class SubstringRule : public testing::TestWithParam<SubstringCase> {};

TEST_P(SubstringRule, FollowsTheProgramsRule)
{
    const SubstringCase &c = GetParam();
    EXPECT_EQ(substring(c.text, c.start, c.count), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, SubstringRule,
                         testing::Values(SubstringCase{"abcdef", 1, 3, "abc"}, // 1-based start
                                         SubstringCase{"abcdef", 3, 2, "cd"},  //
                                         SubstringCase{"abcdef", 0, 2, "ab"},  // start below 1 counts as 1 ...
                                         SubstringCase{"abcdef", -5, 2, "ab"}, // ... without shortening the count
                                         SubstringCase{"abcdef", 5, 10, "ef"}, // stops at the end
                                         SubstringCase{"abcdef", 6, 1, "f"},   // last byte
                                         SubstringCase{"abcdef", 7, 1, ""},    // start past the end
                                         SubstringCase{"abcdef", 2, 0, ""},    // count 0
                                         SubstringCase{"abcdef", 2, -1, ""},   // negative count
                                         SubstringCase{"", 1, 2, ""},          // empty text
                                         SubstringCase{"\xB0\xA1\xB0\xA2", 2, 2, "\xA1\xB0"})); // bytes, not characters

TEST(GbkConversion, RoundTripsCharactersPunctuationAndRadicals)
{
    // 啊, the full-width blank, a full-width comma, and two radicals of the user-defined area.
    const GbkString bytes = "\xB0\xA1\xA1\xA1\xA3\xAC\xFE\x50\xFE\x51";
    const std::string utf8 = gbkToUtf8(bytes);
    EXPECT_EQ(utf8, "啊\u3000，⺁𠂇");
    EXPECT_EQ(utf8ToGbk(utf8), bytes);
}

TEST(GbkConversion, BytesThatAreNotCharactersBecomeOneBlankEach)
{
    // Half a character at the end (an overlay cut between two bytes) and a stray 0x80.
    EXPECT_EQ(gbkToUtf8("ab\xB0"), "ab ");
    EXPECT_EQ(gbkToUtf8("\x80"
                        "a"),
              " a");
    EXPECT_EQ(gbkToUtf8("\xA1\xA1\xB0"), "\u3000 ");
}

TEST(GbkConversion, InvalidUtf8IsDropped)
{
    EXPECT_EQ(utf8ToGbk("a\xFF"
                        "b"),
              "ab");
}

TEST(Utf8Check, TellsWellFormedFromMalformed)
{
    EXPECT_TRUE(isValidUtf8("plain ascii"));
    EXPECT_TRUE(isValidUtf8("中文𠂇"));
    EXPECT_FALSE(isValidUtf8("\xB0\xA1\xB0\xA2")); // GBK 啊阿
    EXPECT_FALSE(isValidUtf8("\xE4\xB8"));         // cut short
    EXPECT_FALSE(isValidUtf8("\xC0\xAF"));         // overlong
    EXPECT_FALSE(isValidUtf8("\xED\xA0\x80"));     // surrogate
}

} // namespace
} // namespace tavi
