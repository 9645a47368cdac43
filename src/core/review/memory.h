// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How well the learner remembers an item across days, and when it should come back: the
// memory model of FSRS (version 4.5, with its published default weights), graded from real
// typings. A first typing of the day that is right and within the target time is recalled;
// a miss or a slow typing is a lapse.

#include <cstdint>

namespace tavi {

// A day of the learner's local calendar: days since 1970-01-01.
using Day = std::int64_t;

// The share of due items the schedule means the learner to recall: each interval is the
// time until the odds of recall fall to it. A little above FSRS's usual 0.9: a review is a
// few seconds of typing, and a code forgotten stops the flow of a text.
inline constexpr double kDesiredRetention = 0.92;
// Clean, fast reviews in a row that take a missed item out of the error book.
inline constexpr int kRetiringReviews = 5;

struct MemoryState {
    double stability = 0;  // days until recall falls to 90%; 0: never reviewed
    double difficulty = 0; // 1 (easy) to 10
    Day lastReview = 0;
    Day due = 0;
    int reviews = 0;
    int lapses = 0;      // reviews that failed
    int misses = 0;      // typings that were wrong, over the item's life
    int cleanStreak = 0; // recalled reviews in a row since the last lapse
    bool operator==(const MemoryState &) const = default;

    bool scheduled() const { return reviews > 0; }
    // In the error book: missed, and not yet typed clean and fast at enough reviews since.
    bool inErrorBook() const { return misses > 0 && cleanStreak < kRetiringReviews; }
};

// The odds the learner recalls the item on `day` (1 on the day of a review).
double retrievability(const MemoryState &state, Day day);
// Days until the odds of recall fall to kDesiredRetention, at least 1, at most ten years.
int intervalDays(double stability);

// The state after a typing on `day`: the first of a day is its review. Later typings the
// same day count only their misses: memory across days is what the schedule is for.
MemoryState reviewed(MemoryState state, bool recalled, bool missed, Day day);

} // namespace tavi
