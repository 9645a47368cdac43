// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/memoryrows.h"

#include "history/itemrecords.h"

#include <map>

namespace tavi {

namespace {

// Each path's target time an item, as kept, or the default.
std::map<std::string, double> targetsByTrack(HistoryChange &change)
{
    std::map<std::string, double> targets{
        {"chinese", kChineseTargetMs}, {"radicals", kChineseTargetMs}, {"english", kEnglishTargetMs}};
    Statement rows(change.db(), "SELECT path, target_ms FROM path_state");
    while (rows.next())
        if (rows.real(1) > 0) {
            targets[rows.text(0)] = rows.real(1);
            if (rows.text(0) == "chinese")
                targets["radicals"] = rows.real(1);
        }
    return targets;
}

std::map<std::string, ItemRecords> itemRecordsByTrack(HistoryChange &change)
{
    std::map<std::string, ItemRecords> tracks;
    Statement rows(change.db(), "SELECT track, item, ms, attempts, errors, drills FROM path_item");
    while (rows.next())
        tracks[rows.text(0)][utf8ToGbk(rows.text(1))] = {rows.real(2), rows.real(3), rows.real(4), rows.figure(5)};
    return tracks;
}

} // namespace

void writeMemoryStates(HistoryChange &change, const std::string &track, const MemoryStates &states)
{
    Statement upsert(change.db(), "INSERT OR REPLACE INTO item_memory(track, item, stability, difficulty, last_review,"
                                  " due, reviews, lapses, misses, clean_streak) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    for (const auto &[item, s] : states) {
        upsert.bind(1, track).bind(2, gbkToUtf8(item)).bindReal(3, s.stability).bindReal(4, s.difficulty);
        upsert.bind(5, s.lastReview).bind(6, s.due).bind(7, s.reviews).bind(8, s.lapses).bind(9, s.misses);
        if (!change.run(upsert.bind(10, s.cleanStreak)))
            return;
        upsert.reset();
    }
}

void rebuildMemoryStates(HistoryChange &change)
{
    const std::map<std::string, double> targets = targetsByTrack(change);
    const std::map<std::string, ItemRecords> records = itemRecordsByTrack(change);
    std::map<std::string, MemoryStates> tracks;
    Statement rows(change.db(), "SELECT exercise.id, kind, total, seconds, day, character, errors FROM exercise"
                                " JOIN tally ON tally.exercise = exercise.id ORDER BY exercise.id, tally.rowid");
    std::int64_t exercise = -1;
    std::string track;
    bool fastEnough = false;
    Day day = 0;
    std::vector<ItemReview> reviews;
    const auto review = [&] {
        if (track.empty())
            return;
        const auto found = records.find(track);
        const double targetMs = targets.at(track);
        takeReviews(tracks[track], reviews, day, [&](const GbkString &item) {
            if (found == records.end() || !found->second.count(item))
                return false;
            return isLearned(found->second.at(item), targetMs);
        });
    };
    while (rows.next()) {
        if (rows.integer(0) != exercise) {
            review();
            reviews.clear();
            exercise = rows.integer(0);
            track = trackOfKind(rows.text(1));
            const std::int64_t total = rows.integer(2), seconds = rows.integer(3);
            const double paceMs = total > 0 ? 1000.0 * static_cast<double>(seconds) / static_cast<double>(total) : 0;
            fastEnough = !track.empty() && paceMs > 0 && paceMs <= targets.at(track);
            day = rows.integer(4);
        }
        const GbkString item = utf8ToGbk(rows.text(5));
        if (!track.empty() && belongsToTrack(track, item))
            reviews.push_back({item, fastEnough && rows.integer(6) == 0, rows.integer(6) > 0});
    }
    if (rows.failed())
        return change.fail(rows.result(), rows.error());
    review();
    for (const auto &[name, states] : tracks)
        writeMemoryStates(change, name, states);
}

} // namespace tavi
