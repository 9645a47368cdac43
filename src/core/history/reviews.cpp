// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/reviews.h"

#include "history/schema.h"
#include "history/sqlite.h"

namespace tavi {

Read<MemoryStates> ReviewStore::states(const std::string &track) const
{
    if (!file_.tables().reviews)
        return {};
    Statement rows(file_.db(), "SELECT item, stability, difficulty, last_review, due, reviews, lapses, misses,"
                               " clean_streak FROM item_memory WHERE track = ?");
    rows.bind(1, track);
    return readAll<MemoryStates>(rows, [](MemoryStates &states, const Statement &row) {
        states[utf8ToGbk(row.text(0))] = {row.real(1),   row.real(2),   row.integer(3), row.integer(4),
                                          row.figure(5), row.figure(6), row.figure(7),  row.figure(8)};
    });
}

Read<std::vector<DayPractice>> ReviewStore::days(Day first) const
{
    // A history that cannot be written and was kept before the days: its days by this clock.
    const std::string day = file_.tables().reviews ? "day" : localDaySql("started");
    Statement rows(file_.db(), "SELECT " + day + " AS d, kind, SUM(seconds), COUNT(*) FROM exercise WHERE " + day +
                                   " >= ? GROUP BY d, kind ORDER BY d, MIN(id)");
    rows.bind(1, first);
    return readAll<std::vector<DayPractice>>(rows, [](std::vector<DayPractice> &days, const Statement &row) {
        days.push_back({row.integer(0), row.text(1), row.integer(2), row.figure(3)});
    });
}

} // namespace tavi
