// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise/report.h"
#include "exercise/typingfigures.h"

#include <gtest/gtest.h>

namespace tavi {
namespace {

TEST(TypingFigures, FromTheCounts)
{
    KeyCounts counts;
    counts.keys = 40;
    counts.committed = 16;
    counts.wordCharacters = 4;
    counts.wastedKeys = 6;
    counts.firstKeyMs = 2000;
    const KeyRecord record = keyRecord(counts, 12000, 30, 15);
    EXPECT_EQ(record.keyMs, 10000);
    const TypingFigures f = typingFigures(record);
    EXPECT_DOUBLE_EQ(f.keysPerSecond, 4.0);
    EXPECT_DOUBLE_EQ(f.keysPerCharacter, 2.5);
    EXPECT_DOUBLE_EQ(f.fewestPerCharacter, 2.0);
    EXPECT_DOUBLE_EQ(f.wordShare, 0.25);
    EXPECT_DOUBLE_EQ(f.keyAccuracy, 0.85);

    // Nothing typed, or nothing judged yet: no rates, and nothing wasted.
    const TypingFigures none = typingFigures(keyRecord({}, -1, 0, 0));
    EXPECT_EQ(none.keysPerSecond, 0);
    EXPECT_EQ(none.keysPerCharacter, 0);
    EXPECT_EQ(none.keyAccuracy, 1);
}

std::vector<std::string> idsOf(const std::vector<ShownFigure> &shown)
{
    std::vector<std::string> ids;
    for (const ShownFigure &f : shown)
        ids.emplace_back(f.id);
    return ids;
}

TEST(TypingFigures, EachExerciseShowsItsOwn)
{
    TypingFigures f;
    f.keys = 123;
    f.keysPerSecond = 4.567;
    f.keysPerCharacter = 2.5;
    f.fewestPerCharacter = 2.126;
    f.keyAccuracy = 0.9644;
    using Ids = std::vector<std::string>;
    EXPECT_EQ(idsOf(shownFigures(f, FigureSet::Keys, 12, "词")), (Ids{"keys", "speed", "keysPerSecond"}));
    EXPECT_EQ(idsOf(shownFigures(f, FigureSet::English, 180, "键")),
              (Ids{"keys", "speed", "keysPerSecond", "takenBack"}));
    const std::vector<ShownFigure> chinese = shownFigures(f, FigureSet::Chinese, 30.8, "字");
    EXPECT_EQ(idsOf(chinese), (Ids{"keys", "speed", "keysPerSecond", "keysPerCharacter", "fewestPerCharacter",
                                   "imeBackspaces", "takenBack", "keyAccuracy"}));
    EXPECT_EQ(chinese[0].value, "123");
    EXPECT_EQ(chinese[1].value, "30.8");
    EXPECT_EQ(chinese[1].meaning, utf8ToGbk("速度：每分钟打的字数，从第一键到最后一字"));
    EXPECT_EQ(chinese[2].value, "4.57");
    EXPECT_EQ(chinese[4].value, "2.13");
    EXPECT_EQ(chinese[7].value, "96.4%");
    EXPECT_EQ(chinese[2].name, utf8ToGbk("击键"));

    // 选重 and 打词率 join the line where they are not zero.
    f.reselections = 2;
    f.wordShare = 0.346;
    const std::vector<ShownFigure> more = shownFigures(f, FigureSet::Chinese, 30.8, "字");
    ASSERT_EQ(more.size(), 10u);
    EXPECT_EQ(more[8].value, "2");
    EXPECT_EQ(more[9].value, "35%");
    EXPECT_EQ(runningFigures(f, FigureSet::Chinese, 30.8), utf8ToGbk("速度 30.8  击键 4.57  码长 2.50"));
    EXPECT_EQ(runningFigures(f, FigureSet::English, 180), utf8ToGbk("速度 180.0  击键 4.57"));
}

// 速度 is the real rate from the first key: twenty characters in 39 seconds are 30.8 a
// minute, where the report's 成绩 counts the 39 seconds as a whole minute.
TEST(TypingFigures, TheSpeedIsTheRateFromTheFirstKey)
{
    const struct {
        int units;
        std::int64_t keyMs;
        long long seconds;
        double speed;
    } cases[]{
        {20, 39'000, 41, 30.8}, // from the keys' time, not the clock's
        {20, 0, 39, 30.8},      // kept before keys were counted: over its seconds
        {54, 60'000, 61, 54.0}, {1, 0, 0, 0}, {0, 5000, 5, 0}, {7, 250, 1, 1680.0},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(unitsPerMinute(c.units, c.keyMs, c.seconds), c.speed) << c.units << " in " << c.keyMs;
    EXPECT_EQ(reportFigures(20, 0, 39).speed, 10); // the report's 成绩 stays as the lesson defines it
}

} // namespace
} // namespace tavi
