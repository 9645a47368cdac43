// SPDX-License-Identifier: GPL-3.0-or-later
#include "review/calendar.h"

#include <algorithm>

namespace tavi {

Day localDay(std::int64_t epochSeconds, int offsetSeconds)
{
    const std::int64_t local = epochSeconds + offsetSeconds;
    return local >= 0 ? local / 86400 : (local - 86399) / 86400; // whole days, before 1970 too
}

Streaks streaks(const std::map<Day, long long> &secondsByDay, long long goalSeconds, Day today)
{
    Streaks s;
    int run = 0;
    Day last = 0;
    for (const auto &[day, seconds] : secondsByDay) {
        if (day > today || seconds < std::max(1LL, goalSeconds))
            continue;
        run = run > 0 && day == last + 1 ? run + 1 : 1;
        last = day;
        s.longest = std::max(s.longest, run);
    }
    // A streak still stands today if yesterday met the goal and today has not yet.
    s.current = run > 0 && last >= today - 1 ? run : 0;
    return s;
}

} // namespace tavi
