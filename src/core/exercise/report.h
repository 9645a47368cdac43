// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The figures of the result report.

#include "text/gbk.h"

#include <cstdint>

namespace tavi {

struct ReportFigures {
    int total = 0;
    int right = 0;
    int wrong = 0;
    int speed = 0; // units a minute
    GbkString verdict;
};

// The minutes a speed is taken over: the whole minutes the clock shows (at least 1), one
// more from 30 seconds on.
int minutesUsed(long long shownSeconds);

// The verdict for a speed, unless there were too many errors (20 or more).
GbkString verdictFor(int speed, int wrong);

ReportFigures reportFigures(int right, int wrong, long long shownSeconds);

// 速度 as typists compare it: the units typed a minute, over the time from the first key
// to the last judged unit, to one decimal; over the clock's seconds where the keys' time is
// not known (kept before keys were counted, or a single commit). 0 when no time passed.
double unitsPerMinute(int units, std::int64_t keyMs, long long seconds);

} // namespace tavi
