// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/practicecalendar.h"

#include "exercise/kinds.h"

#include <algorithm>
#include <map>

namespace tavi {

namespace {

constexpr int kShownDays = 365;

std::string minutesText(long long seconds)
{
    return seconds < 60 ? std::to_string(seconds) + " 秒" : std::to_string((seconds + 30) / 60) + " 分钟";
}

} // namespace

CalendarDate dateOf(Day day)
{
    // Days to the proleptic Gregorian calendar, by eras of 400 years.
    const std::int64_t z = day + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t dayOfEra = z - era * 146097;
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t shifted = (5 * dayOfYear + 2) / 153; // months from March
    const int dayOfMonth = static_cast<int>(dayOfYear - (153 * shifted + 2) / 5 + 1);
    const int month = static_cast<int>(shifted < 10 ? shifted + 3 : shifted - 9);
    const int year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
    return {year, month, dayOfMonth};
}

int weekdayOf(Day day)
{
    return static_cast<int>(((day + 3) % 7 + 7) % 7); // 1970-01-01 was a Thursday
}

PracticeCalendar::PracticeCalendar(const std::vector<DayPractice> &days, Day today, int goalMinutes)
    : today_(today), goalMinutes_(goalMinutes)
{
    const Day earliest = today - (kShownDays - 1);
    first_ = earliest - weekdayOf(earliest);
    byDay_.resize(static_cast<std::size_t>(today_ - first_ + 1));
    std::map<Day, long long> total;
    for (const DayPractice &d : days) {
        total[d.day] += d.seconds;
        if (d.day >= first_ && d.day <= today_)
            byDay_[static_cast<std::size_t>(d.day - first_)].push_back(d);
    }
    streaks_ = tavi::streaks(total, static_cast<long long>(goalMinutes) * 60, today);
}

long long PracticeCalendar::seconds(Day day) const
{
    if (day < first_ || day > today_)
        return 0;
    long long sum = 0;
    for (const DayPractice &d : byDay_[static_cast<std::size_t>(day - first_)])
        sum += d.seconds;
    return sum;
}

int PracticeCalendar::level(Day day) const
{
    const long long s = seconds(day), goal = std::max(60LL, static_cast<long long>(goalMinutes_) * 60);
    return s <= 0 ? 0 : s * 2 < goal ? 1 : s < goal ? 2 : s < 2 * goal ? 3 : 4;
}

std::string PracticeCalendar::dayText(Day day) const
{
    const CalendarDate date = dateOf(day);
    std::string text =
        std::to_string(date.year) + "年" + std::to_string(date.month) + "月" + std::to_string(date.day) + "日：";
    const long long total = seconds(day);
    if (total <= 0)
        return text + "没有练习";
    text += minutesText(total);
    std::string parts;
    for (const DayPractice &d : byDay_[static_cast<std::size_t>(day - first_)]) {
        const ExerciseKindFacts *kind = kindWithId(d.kind);
        if (!parts.empty())
            parts += "，";
        parts += (kind ? kind->name : d.kind) + std::string(" ") + minutesText(d.seconds);
    }
    return text + "（" + parts + "）";
}

} // namespace tavi
