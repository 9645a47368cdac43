// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/itemrows.h"

#include <map>
#include <vector>

namespace tavi {

void writeItemRecords(HistoryChange &change, const std::string &track, const ItemRecords &items)
{
    Statement upsert(change.db(), "INSERT OR REPLACE INTO path_item(track, item, ms, attempts, errors, drills)"
                                  " VALUES(?, ?, ?, ?, ?, ?)");
    for (const auto &[item, r] : items) {
        upsert.bind(1, track).bind(2, gbkToUtf8(item)).bindReal(3, r.ms).bindReal(4, r.attempts).bindReal(5, r.errors);
        if (!change.run(upsert.bind(6, r.drills)))
            return;
        upsert.reset();
    }
}

void rebuildItemRecords(HistoryChange &change)
{
    std::map<std::string, ItemRecords> tracks;
    Statement rows(change.db(), "SELECT exercise.id, kind, total, seconds, character, attempts, errors FROM exercise"
                                " JOIN tally ON tally.exercise = exercise.id ORDER BY exercise.id, tally.rowid");
    std::int64_t exercise = -1;
    std::string track;
    double meanMs = 0;
    std::vector<CharacterTally> tallies;
    const auto addTallies = [&] {
        if (!track.empty())
            takeTallies(tracks[track], tallies, meanMs,
                        [&](const GbkString &item) { return belongsToTrack(track, item); });
        tallies.clear();
    };
    while (rows.next()) {
        if (rows.integer(0) != exercise) {
            addTallies();
            exercise = rows.integer(0);
            track = trackOfKind(rows.text(1));
            // Its pace over its seconds (the report's 成绩 counts whole minutes).
            const std::int64_t total = rows.integer(2), seconds = rows.integer(3);
            meanMs = total > 0 && seconds > 0 ? 1000.0 * static_cast<double>(seconds) / static_cast<double>(total) : 0;
        }
        tallies.push_back({utf8ToGbk(rows.text(4)), rows.figure(5), rows.figure(6)});
    }
    if (rows.failed())
        return change.fail(rows.result(), rows.error());
    addTallies();
    for (const auto &[name, items] : tracks)
        writeItemRecords(change, name, items);
}

} // namespace tavi
