// SPDX-License-Identifier: GPL-3.0-or-later
// The calendar of practice over a year: its weeks, the colour of each day against the goal,
// what each day held, and the streaks.

#include "practice/practicecalendar.h"

#include <gtest/gtest.h>

namespace tavi {
namespace {

constexpr Day k2027January3 = 20821; // a Sunday

TEST(CalendarDates, DaysBecomeDatesAndWeekdays)
{
    const struct {
        Day day;
        CalendarDate date;
        int weekday;
    } cases[]{
        {0, {1970, 1, 1}, 3},    {11016, {2000, 2, 29}, 1}, {11017, {2000, 3, 1}, 2}, {k2027January3, {2027, 1, 3}, 6},
        {-1, {1969, 12, 31}, 2},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(dateOf(c.day), c.date) << c.day;
        EXPECT_EQ(weekdayOf(c.day), c.weekday) << c.day;
    }
}

TEST(PracticeCalendar, AYearInWeeksEachDayColouredByTheGoal)
{
    std::vector<DayPractice> days;
    // A year of every other day at 20 minutes, and the last five days in a row.
    for (Day d = k2027January3 - 400; d <= k2027January3 - 10; d += 2)
        days.push_back({d, "chinese", 1200, 2});
    for (Day d = k2027January3 - 4; d <= k2027January3; ++d) {
        days.push_back({d, "chinese", 600, 1});
        days.push_back({d, "english", d == k2027January3 ? 1800 : 300, 1});
    }
    const PracticeCalendar calendar(days, k2027January3, 15);
    EXPECT_EQ(weekdayOf(calendar.first()), 0);
    EXPECT_LE(k2027January3 - calendar.first(), 364 + 6);
    EXPECT_EQ(calendar.weeks(), 53);
    EXPECT_EQ(calendar.level(calendar.first() - 1), 0); // before the calendar
    EXPECT_EQ(calendar.level(k2027January3 - 5), 0);
    EXPECT_EQ(calendar.level(k2027January3 - 1), 3); // 15 minutes: the goal
    EXPECT_EQ(calendar.level(k2027January3), 4);     // 40 minutes: more than twice it
    EXPECT_EQ(PracticeCalendar({{k2027January3, "chinese", 300, 1}}, k2027January3, 15).level(k2027January3), 1);
    EXPECT_EQ(PracticeCalendar({{k2027January3, "chinese", 600, 1}}, k2027January3, 15).level(k2027January3), 2);
    EXPECT_EQ(calendar.dayText(k2027January3 - 1), "2027年1月2日：15 分钟（中文练习 10 分钟，英文练习 5 分钟）");
    EXPECT_EQ(calendar.dayText(k2027January3 - 5), "2026年12月29日：没有练习");
    EXPECT_EQ(calendar.streaks(), (Streaks{5, 5}));
}

} // namespace
} // namespace tavi
