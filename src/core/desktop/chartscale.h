// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The scales of the history chart: ticks at round numbers and at whole days, so that no
// label is a fraction and no date shows twice.

#include <cstdint>

namespace tavi {

struct ValueScale {
    int top = 0;
    int step = 0;
};
// From 0 up to at least `largest` (and at least one step) in at most five steps of 1, 2 or
// 5 times a power of ten.
ValueScale valueScale(double largest);

struct DayScale {
    std::int64_t firstDay = 0; // days since any fixed day
    int stepDays = 1;
    int steps = 1;
};
// Whole days from the day before `earliestDay` to at least the day after `latestDay`, in at
// most five steps of whole days, so that every tick falls on its own day.
DayScale dayScale(std::int64_t earliestDay, std::int64_t latestDay);

} // namespace tavi
