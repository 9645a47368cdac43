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
    EXPECT_EQ(idsOf(shownFigures(f, FigureSet::Keys)), (Ids{"keys", "keysPerSecond"}));
    EXPECT_EQ(idsOf(shownFigures(f, FigureSet::English)), (Ids{"keys", "keysPerSecond", "takenBack"}));
    const std::vector<ShownFigure> chinese = shownFigures(f, FigureSet::Chinese);
    EXPECT_EQ(idsOf(chinese), (Ids{"keys", "keysPerSecond", "keysPerCharacter", "fewestPerCharacter", "imeBackspaces",
                                   "takenBack", "keyAccuracy"}));
    EXPECT_EQ(chinese[0].value, "123");
    EXPECT_EQ(chinese[1].value, "4.57");
    EXPECT_EQ(chinese[3].value, "2.13");
    EXPECT_EQ(chinese[6].value, "96.4%");
    EXPECT_EQ(chinese[1].name, utf8ToGbk("击键"));

    // 选重 and 打词率 join the line where they are not zero.
    f.reselections = 2;
    f.wordShare = 0.346;
    const std::vector<ShownFigure> more = shownFigures(f, FigureSet::Chinese);
    ASSERT_EQ(more.size(), 9u);
    EXPECT_EQ(more[7].value, "2");
    EXPECT_EQ(more[8].value, "35%");
    EXPECT_EQ(runningFigures(f, FigureSet::Chinese), utf8ToGbk("击键 4.57  码长 2.50"));
    EXPECT_EQ(runningFigures(f, FigureSet::English), utf8ToGbk("击键 4.57"));
}

} // namespace
} // namespace tavi
