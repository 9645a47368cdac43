// SPDX-License-Identifier: GPL-3.0-or-later
// The schedule of reviews across days: how typings grade an item, how its intervals grow and
// shrink, when a missed character leaves the error book; and the days and streaks.

#include "review/calendar.h"
#include "review/reviewbook.h"

#include <gtest/gtest.h>

namespace tavi {
namespace {

const GbkString kDe = "\xB5\xC4"; // 的

TEST(ItemReviews, TheFirstTypingGradesAndAnyMissCounts)
{
    const struct {
        std::vector<ItemSample> samples;
        ItemReview review;
    } cases[]{
        {{{kDe, 900, true}, {kDe, 3000, true}}, {kDe, true, false}},  // fast first, slow later
        {{{kDe, 2000, true}, {kDe, 900, true}}, {kDe, false, false}}, // slow first: a lapse
        {{{kDe, 900, false}}, {kDe, false, true}},                    // a miss
        {{{kDe, 900, true}, {kDe, 900, false}}, {kDe, true, true}},   // recalled, missed later
        {{{kDe, -1, true}}, {kDe, true, false}},                      // untimed: by its rightness
    };
    for (const auto &c : cases)
        EXPECT_EQ(itemReviews(c.samples, 1500), std::vector<ItemReview>{c.review});
}

// A day-by-day typing history of one item: on each day, recalled or not, and missed or not.
struct Typing {
    Day day;
    bool recalled;
    bool missed;
};
MemoryState typed(const std::vector<Typing> &history)
{
    MemoryState state;
    for (const Typing &t : history)
        state = reviewed(state, t.recalled, t.missed, t.day);
    return state;
}

TEST(Schedule, IntervalsGrowWithEachRecallOnTheDueDay)
{
    MemoryState state;
    Day day = 100;
    int lastInterval = 0;
    for (int review = 0; review < 6; ++review) {
        state = reviewed(state, true, false, day);
        const int interval = static_cast<int>(state.due - day);
        EXPECT_GT(interval, lastInterval) << review;
        EXPECT_NEAR(retrievability(state, state.due), kDesiredRetention, 0.03) << review;
        lastInterval = interval;
        day = state.due;
    }
    EXPECT_GT(lastInterval, 60); // six clean reviews: months apart
}

TEST(Schedule, ALapseBringsTheItemBackTomorrowWithLessStability)
{
    const MemoryState before = typed({{0, true, false}, {3, true, false}, {15, true, false}});
    const MemoryState after = reviewed(before, false, false, before.due); // slow on the due day
    EXPECT_EQ(after.due, before.due + 1);
    EXPECT_LT(after.stability, before.stability);
    EXPECT_GT(after.difficulty, before.difficulty);
    EXPECT_EQ(after.lapses, 1);
    // Recalled again, it grows from the smaller stability: sooner than without the lapse.
    const MemoryState recovered = reviewed(after, true, false, after.due);
    EXPECT_LT(recovered.due - after.due, reviewed(before, true, false, before.due).due - before.due);
}

TEST(Schedule, TypingsLaterTheSameDayChangeOnlyTheMisses)
{
    const MemoryState first = typed({{7, true, false}});
    MemoryState again = reviewed(first, false, true, 7);
    EXPECT_EQ(again.due, first.due);
    EXPECT_EQ(again.stability, first.stability);
    EXPECT_EQ(again.misses, 1);
    EXPECT_EQ(again.cleanStreak, 0);
}

TEST(ErrorBook, AMissedCharacterRetiresAfterFiveCleanFastReviewsInARow)
{
    std::vector<Typing> history{{0, false, true}, {1, false, true}, {2, false, true}};
    MemoryState state = typed(history);
    EXPECT_TRUE(state.inErrorBook());
    for (int review = 1; review <= kRetiringReviews; ++review) {
        EXPECT_TRUE(state.inErrorBook()) << review;
        state = reviewed(state, true, false, state.due);
    }
    EXPECT_FALSE(state.inErrorBook());
    EXPECT_EQ(state.misses, 3);

    // Four clean, then a slow one: the run starts over.
    state = typed(history);
    for (int review = 1; review < kRetiringReviews; ++review)
        state = reviewed(state, true, false, state.due);
    state = reviewed(state, false, false, state.due);
    EXPECT_TRUE(state.inErrorBook());
    EXPECT_EQ(state.cleanStreak, 0);
}

TEST(ReviewBook, ItemsJoinWhenLearnedOrMissedAndComeDueLeastRecalledFirst)
{
    const GbkString le = "\xC1\xCB", zai = "\xD4\xDA", shi = "\xCA\xC7"; // 了 在 是
    MemoryStates states;
    const auto learned = [&](const GbkString &item) { return item == le; };
    const MemoryStates changed =
        takeReviews(states, {{kDe, true, false}, {le, true, false}, {zai, false, true}}, 10, learned);
    EXPECT_EQ(changed.size(), 2u); // 了 learned, 在 missed; 的 neither yet
    EXPECT_FALSE(states.count(kDe));
    EXPECT_EQ(states.at(zai).due, 11);
    states[shi] = typed({{0, true, false}, {1, false, false}}); // due on day 2: long overdue
    EXPECT_EQ(dueItems(states, 10), std::vector<GbkString>{shi});
    EXPECT_EQ(dueItems(states, 11), (std::vector<GbkString>{shi, zai}));
    EXPECT_EQ(errorBook(states), std::vector<GbkString>{zai});
}

TEST(Days, AnExerciseBelongsToTheLocalDayItStarted)
{
    constexpr std::int64_t kNewYear2027 = 1798761600; // 2027-01-01 00:00 UTC
    const Day newYear = kNewYear2027 / 86400;
    const struct {
        std::int64_t started;
        int offset;
        Day day;
    } cases[]{
        {kNewYear2027 - 60, 0, newYear - 1},                // 23:59 on New Year's Eve, in London
        {kNewYear2027 - 60, 8 * 3600, newYear},             // 07:59 the next morning in Beijing
        {kNewYear2027 + 15 * 3600 + 59, 8 * 3600, newYear}, // 23:59:59 in Beijing
        {kNewYear2027 + 16 * 3600, 8 * 3600, newYear + 1},  // its midnight
        {kNewYear2027 + 3600, -5 * 3600, newYear - 1},      // 20:00 the evening before in New York
        {-1, 0, -1},                                        // before 1970
    };
    for (const auto &c : cases)
        EXPECT_EQ(localDay(c.started, c.offset), c.day) << c.started << " " << c.offset;
}

TEST(Streaks, RunsOfDaysThatMetTheGoal)
{
    const long long goal = 600;
    const struct {
        std::map<Day, long long> days;
        Day today;
        Streaks streaks;
    } cases[]{
        {{}, 10, {0, 0}},
        {{{8, 600}, {9, 700}, {10, 900}}, 10, {3, 3}},
        {{{8, 600}, {9, 700}}, 10, {2, 2}},            // today not yet: the streak stands
        {{{7, 600}, {8, 700}}, 10, {0, 2}},            // yesterday missed: it is over
        {{{8, 600}, {9, 599}, {10, 900}}, 10, {1, 1}}, // a day short of the goal breaks it
        {{{1, 600}, {2, 600}, {3, 600}, {10, 600}}, 10, {1, 3}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(streaks(c.days, goal, c.today), c.streaks) << c.days.size() << " days";
}

} // namespace
} // namespace tavi
