// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The calendar of practice: the last year's days in weeks (Monday first), each coloured by
// the time practised against the daily goal, what was practised on each, and the streaks.

#include "history/reviews.h"
#include "review/calendar.h"

#include <string>
#include <vector>

namespace tavi {

// The calendar's date of a day: year, month (1 to 12) and day of the month.
struct CalendarDate {
    int year = 1970;
    int month = 1;
    int day = 1;
    bool operator==(const CalendarDate &) const = default;
};
CalendarDate dateOf(Day day);
int weekdayOf(Day day); // 0 Monday to 6 Sunday

class PracticeCalendar {
  public:
    // From every day practised (by kind, in the order of the days), up to `today`.
    PracticeCalendar(const std::vector<DayPractice> &days, Day today, int goalMinutes);

    Day first() const { return first_; } // the Monday of the first week shown
    Day today() const { return today_; }
    int weeks() const { return static_cast<int>((today_ - first_) / 7 + 1); }
    long long seconds(Day day) const;
    // How the day is coloured: 0 nothing, 1 under half the goal, 2 under the goal, 3 the
    // goal, 4 twice the goal or more.
    int level(Day day) const;
    // "2026年12月1日：35 分钟（高频字 20 分钟，学习路线 15 分钟）" (UTF-8), or that nothing was.
    std::string dayText(Day day) const;
    const Streaks &streaks() const { return streaks_; }
    int goalMinutes() const { return goalMinutes_; }

  private:
    Day first_, today_;
    int goalMinutes_;
    std::vector<std::vector<DayPractice>> byDay_; // from first_ to today_
    Streaks streaks_;
};

} // namespace tavi
