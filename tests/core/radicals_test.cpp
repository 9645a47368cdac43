#include "exercise/radicaldrill.h"
#include "wubi/radicals.h"

#include <gtest/gtest.h>
#include <map>

namespace tavi {
namespace {

const std::array<GbkString, 150> kTable = radicalTable();

TEST(RadicalTable, FirstLastAndEmptyElements)
{
    EXPECT_EQ(kTable[0], utf8ToGbk("q金q 金勺缺点无尾鱼，犬旁留叉儿一点夕，氏无七（妻）。"));
    EXPECT_EQ(kTable[147], utf8ToGbk("m几m 山由贝，下框几。"));
    EXPECT_EQ(kTable[6], utf8ToGbk("w人w 人和八，三四里"));
    EXPECT_EQ(kTable[82], utf8ToGbk("g王g  王旁青头戋（兼）五一 。"));
    EXPECT_EQ(kTable[148], "");
    EXPECT_EQ(kTable[149], "");
}

TEST(RadicalTable, EveryEntryIsLetterRadicalLetterAndRhyme)
{
    const std::string order = "qwertyuiopasdfghjklxcvbnm";
    std::map<char, int> perKey;
    std::size_t lastKey = 0;
    for (int i = 0; i < kRadicalCount; ++i) {
        const GbkString &entry = kTable[static_cast<std::size_t>(i)];
        ASSERT_GE(entry.size(), 5u) << i;
        EXPECT_EQ(entry[0], entry[3]) << i;
        EXPECT_EQ(static_cast<unsigned char>(entry[1]) >= 0x81, true) << i; // a double-byte radical
        EXPECT_NE(gbkToUtf8(radicalOf(entry)), "  ") << i;                  // that is a real character
        const std::size_t keyAt = order.find(entry[0]);
        ASSERT_NE(keyAt, std::string::npos) << i;
        EXPECT_GE(keyAt, lastKey) << i; // keys in keyboard order
        lastKey = keyAt;
        ++perKey[entry[0]];
        const GbkString hint = radicalHintOf(entry);
        EXPECT_EQ(hint.substr(0, 2), std::string(1, entry[0]) + " ") << i;
        if (entry[0] == 'g') {
            EXPECT_EQ(hint.substr(0, 3), "g  ") << i;
        }
    }
    const std::map<char, int> expected{{'q', 6}, {'w', 4}, {'e', 6},  {'r', 6}, {'t', 6}, {'y', 7}, {'u', 8},
                                       {'i', 6}, {'o', 3}, {'p', 4},  {'a', 9}, {'s', 3}, {'d', 7}, {'f', 7},
                                       {'g', 5}, {'h', 5}, {'j', 5},  {'k', 2}, {'l', 8}, {'x', 4}, {'c', 6},
                                       {'v', 6}, {'b', 9}, {'n', 10}, {'m', 6}};
    EXPECT_EQ(perKey, expected);
}

TEST(RadicalTable, UserDefinedRadicalsKeepTheirBytesAndShowAsCharacters)
{
    EXPECT_EQ(radicalOf(kTable[18]), "\xFE\x61");      // r
    EXPECT_EQ(radicalOf(kTable[132]), "\xFE\x58");     // the first of n
    EXPECT_EQ(radicalOf(kTable[112]), "\xA5\xDE");     // the katakana マ under c
    EXPECT_EQ(gbkToUtf8(radicalOf(kTable[20])), "⺁"); // FE 50
}

TEST(RadicalTable, LookUpFindsTheFirstEntry)
{
    EXPECT_EQ(findRadical(kTable, utf8ToGbk("厶")), 113);
    EXPECT_EQ(findRadical(kTable, utf8ToGbk("几")), 147);
    EXPECT_EQ(findRadical(kTable, utf8ToGbk("中")), -1);
    EXPECT_EQ(findRadical(kTable, ""), -1);
}

TEST(RadicalTable, EachKeysRadicalsInOrderAndOnce)
{
    std::array<GbkString, 150> small{};
    small[0] = utf8ToGbk("g王g 王旁");
    small[1] = utf8ToGbk("g一g 一");
    small[2] = utf8ToGbk("g王g 王又");
    small[3] = utf8ToGbk("h目h 目");
    EXPECT_EQ(radicalsByKey(small), (std::map<char, GbkString>{{'g', utf8ToGbk("王一")}, {'h', utf8ToGbk("目")}}));
    const std::map<char, GbkString> onKeys = radicalsByKey(kTable);
    EXPECT_EQ(onKeys.size(), 25u); // every letter but z
    EXPECT_EQ(onKeys.at('q').substr(0, 2), radicalOf(kTable[0]));
}

TEST(RadicalRow, TwentySevenRadicalsOfTheTable)
{
    Random random(7);
    const GbkString row = drawRadicalRow(kTable, random);
    ASSERT_EQ(row.size(), 54u);
    for (std::size_t at = 0; at < row.size(); at += 2)
        EXPECT_GE(findRadical(kTable, row.substr(at, 2)), 0) << at;
}

TEST(RadicalRow, CountsTheAnsweredPlaces)
{
    const GbkString row = utf8ToGbk("金人月白");
    EXPECT_EQ(countRadicalMarks(utf8ToGbk("金×月"), row), (Counts{2, 1}));
    EXPECT_EQ(countRadicalMarks("", row), (Counts{0, 0}));
}

TEST(RadicalDrill, ADrillOfSetRowsAsksThemInOrderAndIsDoneAfterTheLast)
{
    RadicalDrill drill(kTable, {utf8ToGbk("王土"), utf8ToGbk("大木")}, 0);
    EXPECT_EQ(drill.row(), utf8ToGbk("王土"));
    drill.answer("g", 100);
    drill.answer("f", 200);
    EXPECT_EQ(drill.row(), utf8ToGbk("大木"));
    EXPECT_FALSE(drill.done());
    drill.answer("d", 300);
    drill.answer("x", 400);
    EXPECT_TRUE(drill.done());
    EXPECT_EQ(drill.counts(), (Counts{3, 1}));
    ASSERT_EQ(drill.log().size(), 4u);
    EXPECT_EQ(drill.log()[3], (Keystroke{400, utf8ToGbk("木"), "x", false}));
}

} // namespace
} // namespace tavi
