// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The days of practice: the local day an exercise belongs to, and the streaks of days that
// met the learner's daily goal.

#include "review/memory.h"

#include <map>

namespace tavi {

// The local day of a moment `offsetSeconds` east of UTC (as the clock stood then). An
// exercise belongs to the day it started, across midnight too; it is kept with its day,
// so that a later change of time zone moves nothing already kept.
Day localDay(std::int64_t epochSeconds, int offsetSeconds);

struct Streaks {
    int current = 0; // days in a row up to today (or up to yesterday, while today is young)
    int longest = 0;
    bool operator==(const Streaks &) const = default;
};
// Over the seconds practised each day: the runs of days with at least `goalSeconds`.
Streaks streaks(const std::map<Day, long long> &secondsByDay, long long goalSeconds, Day today);

} // namespace tavi
