// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/chartscale.h"

#include <algorithm>
#include <cmath>

namespace tavi {

namespace {
constexpr int kMostSteps = 5;
} // namespace

ValueScale valueScale(double largest)
{
    const double wanted = std::max(largest, 1.0);
    for (int power = 1;; power *= 10) {
        for (const int factor : {1, 2, 5}) {
            const int step = factor * power;
            // For 23, steps of 1 and 2 would need 23 and 12 ticks; 5 needs five, so the top is 25.
            // Zero was raised to 1 above, giving one step of 1.
            const int steps = std::max(1, static_cast<int>(std::ceil(wanted / step)));
            if (steps <= kMostSteps)
                return {step * steps, step};
        }
    }
}

DayScale dayScale(std::int64_t earliestDay, std::int64_t latestDay)
{
    const std::int64_t first = std::min(earliestDay, latestDay) - 1;
    const std::int64_t last = std::max(earliestDay, latestDay) + 1;
    const auto days = static_cast<int>(last - first);
    // Both divisions round up, so the last tick may pass the last day: days 10 to 22 span 9 to 23,
    // 14 days, giving five steps of 3 up to 24.
    const int stepDays = (days + kMostSteps - 1) / kMostSteps;
    return {first, stepDays, (days + stepDays - 1) / stepDays};
}

} // namespace tavi
