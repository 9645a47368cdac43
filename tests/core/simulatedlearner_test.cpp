// SPDX-License-Identifier: GPL-3.0-or-later
#include "forgettinglearner.h"
#include "path/pathstages.h"
#include "simulatedlearner.h"

#include <gtest/gtest.h>

namespace tavi {
namespace {

// The 25 level-1 short codes: five typed fast from the start, fifteen at a beginner's pace,
// five slow and often missed.
TEST(SimulatedLearner, ThePathSpendsMoreOnTheSlowItemsThanOnTheFastOnes)
{
    std::vector<GbkString> items;
    std::map<GbkString, simulation::Learner> learner;
    for (int i = 0; i < 25; ++i) {
        const GbkString item{'\xB0', static_cast<char>(0xA1 + i)};
        items.push_back(item);
        learner[item] = i < 5    ? simulation::Learner{1000, 800, 0.0}
                        : i < 20 ? simulation::Learner{2200, 1100, 0.02}
                                 : simulation::Learner{4000, 1300, 0.10};
    }
    const LearningPath path({{"一级简码", kChineseTrack, {{"一", items}, {"二", {"\xB1\xA1"}}}}}, kChineseTargetMs);
    for (const unsigned seed : {1u, 2u, 3u}) {
        const simulation::Outcome outcome = simulate(path, learner, 198, 60, seed);
        ASSERT_TRUE(outcome.unlocked) << seed;
        int fast = 0, slow = 0, fastFocus = 0, slowFocus = 0;
        for (int i = 0; i < 5; ++i) {
            fast += outcome.items.at(items[static_cast<std::size_t>(i)]).typings;
            slow += outcome.items.at(items[static_cast<std::size_t>(20 + i)]).typings;
            fastFocus += outcome.items.at(items[static_cast<std::size_t>(i)]).drillsInFocus;
            slowFocus += outcome.items.at(items[static_cast<std::size_t>(20 + i)]).drillsInFocus;
        }
        EXPECT_GT(slow, 2 * fast) << seed;
        EXPECT_GT(slowFocus, fastFocus) << seed;
    }
}

// Five learners, each learning forty items a day for ten days, over thirty days: the
// schedule brings each item back when its odds of recall fall to the retention it aims at,
// and so nine in ten due items or more are recalled at the first try, for a fraction of the
// typings of drilling every learned item daily.
TEST(ForgettingLearner, ReviewsWhenDueRecallAtLeastNineInTenForFewerTypingsThanDailyDrills)
{
    simulation::ForgettingOutcome reviews, daily;
    for (const unsigned seed : {1u, 2u, 3u, 4u, 5u})
        for (const bool drillAll : {false, true}) {
            const simulation::ForgettingOutcome one = simulation::simulateForgetting(30, 10, 40, drillAll, seed);
            simulation::ForgettingOutcome &sum = drillAll ? daily : reviews;
            sum.typings += one.typings;
            sum.dueTypings += one.dueTypings;
            sum.recalled += one.recalled;
        }
    EXPECT_GE(reviews.recallRate(), 0.90);
    EXPECT_LT(reviews.typings * 3, daily.typings);
    EXPECT_GT(daily.recallRate(), reviews.recallRate()); // what the daily typings buy
}

} // namespace
} // namespace tavi
