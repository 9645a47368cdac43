// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/loadedtexts.h"

#include "history/sqlite.h"

namespace tavi {

namespace {

constexpr const char *kColumns = "id, title, source, served, plan, round, next_segment, segments, used";

// A text's row as kColumns list it; `whole`: with its text and its order.
LoadedTextRecord textAt(const Statement &row, bool whole)
{
    return {row.integer(0),
            row.text(1),
            whole ? utf8ToGbk(row.text(2)) : GbkString(),
            whole ? utf8ToGbk(row.text(3)) : GbkString(),
            planFromText(row.text(4)),
            row.figure(5),
            row.figure(6),
            row.figure(7),
            row.integer(8)};
}

} // namespace

Saved LoadedTextStore::add(LoadedTextRecord &text, std::string *error)
{
    LoadedTextRecord kept = text;
    const Saved saved = file_.change([&](HistoryChange &change) { add(change, kept); }, error);
    if (saved == Saved::Yes)
        text.id = kept.id;
    return saved;
}

void LoadedTextStore::add(HistoryChange &change, LoadedTextRecord &text)
{
    Statement insert(change.db(), "INSERT INTO loaded_text(title, source, served, plan, round, next_segment,"
                                  " segments, used) VALUES(?, ?, ?, ?, ?, ?, ?, ?)");
    insert.bind(1, text.title).bind(2, gbkToUtf8(text.source)).bind(3, gbkToUtf8(text.served));
    insert.bind(4, planText(text.plan)).bind(5, text.round).bind(6, text.nextSegment);
    insert.bind(7, text.segments).bind(8, text.used);
    if (change.run(insert))
        text.id = sqlite3_last_insert_rowid(change.db()); // of this insert, which went through
}

void LoadedTextStore::keepProgress(HistoryChange &change, const LoadedTextRecord &text)
{
    Statement update(change.db(), "UPDATE loaded_text SET served = COALESCE(?, served), round = ?,"
                                  " next_segment = ?, segments = ?, used = ? WHERE id = ?");
    if (!text.served.empty()) // else NULL: the order stays
        update.bind(1, gbkToUtf8(text.served));
    update.bind(2, text.round).bind(3, text.nextSegment);
    update.bind(4, text.segments).bind(5, text.used).bind(6, text.id);
    change.run(update);
}

void LoadedTextStore::addAttempt(HistoryChange &change, const SegmentAttempt &a)
{
    Statement insert(change.db(),
                     "INSERT INTO loaded_segment(text, round, segment, speed, passed) VALUES(?, ?, ?, ?, ?)");
    change.run(
        insert.bind(1, a.text).bind(2, a.round).bind(3, a.segment).bindReal(4, a.speed).bind(5, a.passed ? 1 : 0));
}

Read<std::vector<LoadedTextRecord>> LoadedTextStore::all() const
{
    if (!file_.tables().texts)
        return {};
    Statement rows(file_.db(), std::string("SELECT ") + kColumns + " FROM loaded_text ORDER BY used DESC, id DESC");
    return readAll<std::vector<LoadedTextRecord>>(
        rows, [](std::vector<LoadedTextRecord> &texts, const Statement &row) { texts.push_back(textAt(row, false)); });
}

Read<std::optional<LoadedTextRecord>> LoadedTextStore::text(std::int64_t id) const
{
    if (!file_.tables().texts)
        return {};
    Statement row(file_.db(), std::string("SELECT ") + kColumns + " FROM loaded_text WHERE id = ?");
    row.bind(1, id);
    if (row.next())
        return {textAt(row, true), false, {}};
    if (row.failed())
        return {{}, true, row.error()};
    return {};
}

Read<SegmentAttempts> LoadedTextStore::attempts(std::int64_t text, int round, int segment) const
{
    if (!file_.tables().texts)
        return {};
    Statement row(file_.db(), "SELECT COUNT(*), COALESCE(MAX(speed), 0) FROM loaded_segment"
                              " WHERE text = ? AND round = ? AND segment = ?");
    row.bind(1, text).bind(2, round).bind(3, segment);
    if (!row.next())
        return {{}, true, row.error()};
    return {{row.figure(0), row.real(1)}, false, {}};
}

} // namespace tavi
