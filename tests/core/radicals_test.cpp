// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise/radicaldrill.h"
#include "wubi/radicals.h"

#include <gtest/gtest.h>
#include <map>

namespace tavi {
namespace {

const RadicalTable kTable;

TEST(RadicalTable, FirstLastAndAHintWithItsRhyme)
{
    ASSERT_EQ(kTable.size(), 148u);
    EXPECT_EQ(kTable[0].radical, utf8ToGbk("金"));
    EXPECT_EQ(kTable[0].hint(), utf8ToGbk("q 金勺缺点无尾鱼，犬旁留叉儿一点夕，氏无七（妻）。"));
    EXPECT_EQ(kTable[147], (Radical{utf8ToGbk("几"), 'm', utf8ToGbk("山由贝，下框几。")}));
    EXPECT_EQ(kTable[6].hint(), utf8ToGbk("w 人和八，三四里"));
    EXPECT_EQ(kTable[82].hint(), utf8ToGbk("g  王旁青头戋（兼）五一 。")); // the rhyme's own space kept
}

TEST(RadicalTable, EveryEntryIsADoubleByteRadicalOnItsKeyInKeyboardOrder)
{
    const std::string order = "qwertyuiopasdfghjklxcvbnm";
    std::map<char, int> perKey;
    std::size_t lastKey = 0;
    for (std::size_t i = 0; i < kTable.size(); ++i) {
        const Radical &entry = kTable[i];
        ASSERT_EQ(entry.radical.size(), 2u) << i;
        EXPECT_GE(static_cast<unsigned char>(entry.radical[0]), 0x81) << i;
        EXPECT_NE(gbkToUtf8(entry.radical), "  ") << i; // a real character
        EXPECT_FALSE(entry.rhyme.empty()) << i;
        const std::size_t keyAt = order.find(entry.key);
        ASSERT_NE(keyAt, std::string::npos) << i;
        EXPECT_GE(keyAt, lastKey) << i;
        lastKey = keyAt;
        ++perKey[entry.key];
    }
    const std::map<char, int> expected{{'q', 6}, {'w', 4}, {'e', 6},  {'r', 6}, {'t', 6}, {'y', 7}, {'u', 8},
                                       {'i', 6}, {'o', 3}, {'p', 4},  {'a', 9}, {'s', 3}, {'d', 7}, {'f', 7},
                                       {'g', 5}, {'h', 5}, {'j', 5},  {'k', 2}, {'l', 8}, {'x', 4}, {'c', 6},
                                       {'v', 6}, {'b', 9}, {'n', 10}, {'m', 6}};
    EXPECT_EQ(perKey, expected);
}

TEST(RadicalTable, UserDefinedRadicalsKeepTheirBytesAndShowAsCharacters)
{
    EXPECT_EQ(kTable[18].radical, "\xFE\x61");      // r
    EXPECT_EQ(kTable[132].radical, "\xFE\x58");     // the first of n
    EXPECT_EQ(kTable[112].radical, "\xA5\xDE");     // the katakana マ under c
    EXPECT_EQ(gbkToUtf8(kTable[20].radical), "⺁"); // FE 50
}

TEST(RadicalTable, LookUpFindsTheFirstEntry)
{
    EXPECT_EQ(kTable.find(utf8ToGbk("厶")), &kTable[113]); // 厶 is on c twice
    EXPECT_EQ(kTable.find(utf8ToGbk("几")), &kTable[147]);
    EXPECT_EQ(kTable.find(utf8ToGbk("中")), nullptr);
    EXPECT_EQ(kTable.find(""), nullptr);
}

TEST(RadicalTable, EachKeysRadicalsInOrderAndOnce)
{
    const RadicalTable small({{utf8ToGbk("王"), 'g', utf8ToGbk("王旁")},
                              {utf8ToGbk("一"), 'g', utf8ToGbk("一")},
                              {utf8ToGbk("王"), 'g', utf8ToGbk("王又")},
                              {utf8ToGbk("目"), 'h', utf8ToGbk("目")}});
    EXPECT_EQ(small.byKey(), (std::map<char, GbkString>{{'g', utf8ToGbk("王一")}, {'h', utf8ToGbk("目")}}));
    const std::map<char, GbkString> onKeys = kTable.byKey();
    EXPECT_EQ(onKeys.size(), 25u); // every letter but z
    EXPECT_EQ(onKeys.at('q').substr(0, 2), kTable[0].radical);
}

TEST(RadicalRow, TwentySevenRadicalsOfTheTable)
{
    Random random(7);
    const GbkString row = drawRadicalRow(kTable, random);
    ASSERT_EQ(row.size(), 54u);
    for (std::size_t at = 0; at < row.size(); at += 2)
        EXPECT_NE(kTable.find(row.substr(at, 2)), nullptr) << at;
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
