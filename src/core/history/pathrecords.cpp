// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/pathrecords.h"

#include "history/itemrows.h"
#include "history/sqlite.h"

namespace tavi {

Read<ItemRecords> PathRecordStore::items(const std::string &track) const
{
    if (!file_.tables().paths)
        return {};
    Statement rows(file_.db(), "SELECT item, ms, attempts, errors, drills FROM path_item WHERE track = ?");
    rows.bind(1, track);
    return readAll<ItemRecords>(rows, [](ItemRecords &items, const Statement &row) {
        items[utf8ToGbk(row.text(0))] = {row.real(1), row.real(2), row.real(3), row.figure(4)};
    });
}

Saved PathRecordStore::keepItems(const std::string &track, const ItemRecords &items, std::string *error)
{
    return file_.change([&](HistoryChange &change) { writeItemRecords(change, track, items); }, error);
}

Read<std::optional<PathState>> PathRecordStore::state(const std::string &path) const
{
    if (!file_.tables().paths)
        return {};
    Statement row(file_.db(), "SELECT unlocked, target_ms FROM path_state WHERE path = ?");
    row.bind(1, path);
    if (row.next())
        return {PathState{row.figure(0), row.real(1)}, false, {}};
    if (row.failed())
        return {{}, true, row.error()};
    return {};
}

Saved PathRecordStore::keepDrill(const PathDrillRecord &drill, std::string *error)
{
    return file_.change([&](HistoryChange &change) { keepDrill(change, drill); }, error);
}

void PathRecordStore::keepDrill(HistoryChange &change, const PathDrillRecord &drill)
{
    Statement keep(change.db(), "INSERT OR REPLACE INTO path_state(path, unlocked, target_ms) VALUES(?, ?, ?)");
    if (!change.run(keep.bind(1, drill.path).bind(2, drill.state.unlocked).bindReal(3, drill.state.targetMs)))
        return;
    if (drill.started == 0) // the target changed, no drill
        return;
    Statement kept(change.db(), "INSERT INTO path_drill(path, started, unlocked, progress) VALUES(?, ?, ?, ?)");
    change.run(
        kept.bind(1, drill.path).bind(2, drill.started).bind(3, drill.state.unlocked).bindReal(4, drill.progress));
}

Read<std::vector<double>> PathRecordStore::progress(const std::string &path, int unlocked, int last) const
{
    if (!file_.tables().paths)
        return {};
    Statement rows(file_.db(),
                   "SELECT progress FROM path_drill WHERE path = ? AND unlocked = ? ORDER BY rowid DESC LIMIT ?");
    rows.bind(1, path).bind(2, unlocked).bind(3, last);
    return readAll<std::vector<double>>(rows, [](std::vector<double> &progress, const Statement &row) {
        progress.insert(progress.begin(), row.real(0));
    });
}

} // namespace tavi
