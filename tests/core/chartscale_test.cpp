// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/chartscale.h"

#include <gtest/gtest.h>

namespace tavi {
namespace {

TEST(ValueScale, TicksAtRoundNumbersFromZero)
{
    const struct {
        double largest;
        int top, step;
    } cases[]{
        {0, 1, 1},    {2.5, 3, 1},    {5, 5, 1},      {7, 8, 2},        {23, 25, 5},
        {48, 50, 10}, {100, 100, 20}, {130, 150, 50}, {999, 1000, 200},
    };
    for (const auto &c : cases) {
        const ValueScale scale = valueScale(c.largest);
        EXPECT_EQ(scale.top, c.top) << c.largest;
        EXPECT_EQ(scale.step, c.step) << c.largest;
        EXPECT_LE(scale.top / scale.step, 5) << c.largest;
    }
}

TEST(DayScale, EveryTickOnADayOfItsOwnFromTheDayBeforeToTheDayAfter)
{
    const struct {
        const char *what;
        std::int64_t earliest, latest;
        DayScale scale;
    } cases[]{
        {"one day", 100, 100, {99, 1, 2}},
        {"three weeks", 100, 120, {99, 5, 5}},
        {"stored out of order", 120, 100, {99, 5, 5}},
        {"a year", 100, 465, {99, 74, 5}},
    };
    for (const auto &c : cases) {
        const DayScale scale = dayScale(c.earliest, c.latest);
        EXPECT_EQ(scale.firstDay, c.scale.firstDay) << c.what;
        EXPECT_EQ(scale.stepDays, c.scale.stepDays) << c.what;
        EXPECT_EQ(scale.steps, c.scale.steps) << c.what;
        EXPECT_GE(scale.firstDay + scale.stepDays * scale.steps, std::max(c.earliest, c.latest) + 1) << c.what;
    }
}

} // namespace
} // namespace tavi
