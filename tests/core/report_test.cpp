// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise/exerciseclock.h"
#include "exercise/report.h"

#include <gtest/gtest.h>

namespace tavi {
namespace {

TEST(ClockText, HoursMinutesSeconds)
{
    EXPECT_EQ(clockText(1), "0:00:01");
    EXPECT_EQ(clockText(5 * 60 + 7), "0:05:07");
    EXPECT_EQ(clockText(3600), "1:00:00");
    EXPECT_EQ(clockText(10 * 3600 + 61), "10:01:01");
    EXPECT_EQ(clockText(-5), "0:00:00");
}

TEST(ExerciseClock, ShowsWholeSecondsSinceItsStart)
{
    ExerciseClock clock(5'000);
    EXPECT_EQ(clock.text(), "0:00:01"); // before the first tick
    clock.tick(5'999);
    EXPECT_EQ(clock.shownSeconds(), 0);
    clock.tick(5'000 + 61 * 60'000 + 1'500);
    EXPECT_EQ(clock.text(), "1:01:01");
    EXPECT_EQ(clock.elapsedMinutes(), 61);
    clock.tick(4'000); // a clock that went back: never negative
    EXPECT_EQ(clock.shownSeconds(), 0);
}

TEST(Report, SpeedTakesWholeMinutesAndRoundsHalfMinutesUp)
{
    struct Case {
        long long seconds;
        int typed, speed;
    };
    for (const Case c : {Case{20, 40, 40}, Case{45, 40, 20}, Case{89, 100, 100}, Case{90, 100, 50}, Case{1, 7, 7},
                         Case{3720, 124, 2}, Case{36000, 600, 1}, Case{0, 0, 0}})
        EXPECT_EQ(reportFigures(c.typed, 0, c.seconds).speed, c.speed) << c.seconds;
    EXPECT_EQ(minutesUsed(3720), 62);
}

TEST(Report, VerdictsChangeAtTheirBoundaries)
{
    struct Case {
        int speed, wrong;
        const char *verdict;
    };
    const Case cases[] = {
        {0, 0, "你真糟糕,一个字也打不出来!"},
        {1, 0, "继续努力！"},
        {30, 0, "继续努力！"},
        {31, 0, "好！"},
        {50, 0, "好！"},
        {51, 0, "良好！"},
        {60, 0, "良好！"},
        {61, 0, "优秀！"},
        {100, 0, "优秀！"},
        {101, 0, "高手！"},
        {101, 19, "高手！"},
        {101, 20, "有太多的错误，应该继续练习！"},
        {0, 20, "有太多的错误，应该继续练习！"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(verdictFor(c.speed, c.wrong), utf8ToGbk(c.verdict)) << c.speed << "/" << c.wrong;
}

TEST(Report, FiguresAddRightAndWrong)
{
    const ReportFigures f = reportFigures(55, 5, 70);
    EXPECT_EQ(f.total, 60);
    EXPECT_EQ(f.right, 55);
    EXPECT_EQ(f.wrong, 5);
    EXPECT_EQ(f.speed, 60);
    EXPECT_EQ(f.verdict, utf8ToGbk("良好！"));
    EXPECT_EQ(reportFigures(0, 0, 1).verdict, utf8ToGbk("你真糟糕,一个字也打不出来!"));
}

} // namespace
} // namespace tavi
