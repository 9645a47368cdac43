// SPDX-License-Identifier: GPL-3.0-or-later
// The history's keyboard: made once from every character's tries and mistypings, then kept
// as sums each exercise adds to, and the same as made from everything anew.

#include "historyfolder.h"
#include "keyboard/historykeys.h"

namespace tavi {
namespace {

using HistoryKeySums = HistoryFolder;

std::string codeOf(const GbkString &character)
{
    static const std::map<GbkString, std::string> codes{{kDe, "rqyy"}, {kShi, "jghu"}, {kZai, "dhfd"}, {kYi, "ggll"}};
    const auto found = codes.find(character);
    return found == codes.end() ? "" : found->second;
}

ExerciseRecord typed(std::int64_t started, std::vector<CharacterTally> tallies, std::vector<MistakeTally> mistakes)
{
    ExerciseRecord record{started, "chinese",          "Gpz.tav",           60, 30, 28, 2,
                          30,      std::move(tallies), std::move(mistakes), {}};
    return record;
}

TEST_F(HistoryKeySums, AreMadeOnceThenAddedToAndMatchWhatEverythingGives)
{
    History::Opening opened = History::open(path);
    History &store = *opened.store;
    const ExerciseRecord first = typed(1800000000, {{kDe, 10, 2}, {kShi, 5, 0}}, {{kDe, kYi, 2}});
    ASSERT_EQ(store.exercises.add(first), kSaved);
    EXPECT_EQ(store.keySums.sums("chinese").value, std::nullopt); // not made yet

    // Kept before the sums were made: its own sums are not added (they are in the making).
    FinishedExercise before;
    before.exercise = typed(1800000100, {{kZai, 4, 1}}, {{kZai, kDe, 1}});
    before.keySums = exerciseKeySums(*before.exercise, true, codeOf);
    ASSERT_EQ(store.keep(before), kSaved);
    EXPECT_EQ(store.keySums.sums("chinese").value, std::nullopt);

    const KeyReport made = historyKeyReport(store, "chinese", true, codeOf).value;
    ASSERT_TRUE(store.keySums.sums("chinese").value.has_value());
    EXPECT_EQ(made.keys.at("R").asked, 10); // 的's r, ten times
    EXPECT_EQ(made.keys.at("R").errors, 2); // typed as 一: r where g was pressed
    EXPECT_EQ(made.keys.at("D").errors, 1); // 在 typed as 的

    FinishedExercise after;
    after.exercise = typed(1800000200, {{kDe, 6, 1}, {kYi, 3, 0}}, {{kDe, kShi, 1}});
    after.keySums = exerciseKeySums(*after.exercise, true, codeOf);
    ASSERT_EQ(store.keep(after), kSaved);

    const KeyReport summed = historyKeyReport(store, "chinese", true, codeOf).value;
    const KeyReport everything =
        codeKeyReport(store.exercises.characters({"chinese"}).value, store.exercises.mistakes("chinese").value, codeOf);
    EXPECT_EQ(summed.keys, everything.keys);
    EXPECT_EQ(summed.misses, everything.misses);
    EXPECT_EQ(summed.keys.at("R").asked, 16);
    EXPECT_EQ(store.keySums.sums("english").value, std::nullopt); // each kind its own
}

} // namespace
} // namespace tavi
