// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/exercises.h"

#include "history/schema.h"
#include "history/sqlite.h"

#include <optional>
#include <unordered_map>

namespace tavi {

namespace {

// The key columns of a row from `first` on; none where the exercise was kept without them.
std::optional<KeyRecord> keysAt(const Statement &row, int first)
{
    if (row.isNull(first))
        return std::nullopt;
    const auto at = [&](int i) { return row.figure(first + i); };
    return KeyRecord{at(0), row.integer(first + 1), at(2), at(3), at(4), at(5), at(6), at(7), at(8), at(9)};
}

} // namespace

Saved ExerciseStore::add(const ExerciseRecord &record, std::string *error)
{
    return file_.change([&](HistoryChange &change) { add(change, record); }, error);
}

void ExerciseStore::add(HistoryChange &change, const ExerciseRecord &record, std::optional<Day> day)
{
    sqlite3 *db = change.db();
    Statement exercise(db, std::string("INSERT INTO exercise(started, kind, lesson, seconds, total, right, wrong,"
                                       " speed, ") +
                               kKeyColumnNames +
                               ", day) VALUES(?1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?," +
                               " COALESCE(?19, " + localDaySql("?1") + "))");
    if (day)
        exercise.bind(19, *day);
    exercise.bind(1, record.started).bind(2, record.kind).bind(3, record.lesson).bind(4, record.seconds);
    exercise.bind(5, record.total).bind(6, record.right).bind(7, record.wrong).bind(8, record.speed);
    if (const std::optional<KeyRecord> &k = record.keys) {
        exercise.bind(9, k->keys).bind(10, k->keyMs).bind(11, k->committed).bind(12, k->fewestKeys);
        exercise.bind(13, k->textCharacters).bind(14, k->imeBackspaces).bind(15, k->takenBack);
        exercise.bind(16, k->reselections).bind(17, k->wordCharacters).bind(18, k->wastedKeys);
    } // else NULL, as SQLite binds an unbound place
    if (!change.run(exercise))
        return;
    const std::int64_t id = sqlite3_last_insert_rowid(db); // of the insert that went through
    Statement tally(db, "INSERT INTO tally(exercise, character, attempts, errors) VALUES(?, ?, ?, ?)");
    for (const CharacterTally &t : record.characters) {
        tally.bind(1, id).bind(2, gbkToUtf8(t.character)).bind(3, t.attempts).bind(4, t.errors);
        if (!change.run(tally))
            return;
        tally.reset();
    }
    Statement mistake(db, "INSERT INTO mistake(exercise, expected, typed, times) VALUES(?, ?, ?, ?)");
    for (const MistakeTally &m : record.mistakes) {
        mistake.bind(1, id).bind(2, gbkToUtf8(m.expected)).bind(3, gbkToUtf8(m.typed)).bind(4, m.times);
        if (!change.run(mistake))
            return;
        mistake.reset();
    }
}

Read<std::vector<ExerciseRecord>> ExerciseStore::all() const
{
    const bool keys = file_.tables().keys;
    Statement rows(file_.db(), std::string("SELECT started, kind, lesson, seconds, total, right, wrong, speed") +
                                   (keys ? std::string(", ") + kKeyColumnNames : std::string()) +
                                   " FROM exercise ORDER BY id");
    return readAll<std::vector<ExerciseRecord>>(rows, [keys](std::vector<ExerciseRecord> &all, const Statement &row) {
        ExerciseRecord e;
        e.started = row.integer(0);
        e.kind = row.text(1);
        e.lesson = row.text(2);
        e.seconds = row.integer(3);
        e.total = row.figure(4);
        e.right = row.figure(5);
        e.wrong = row.figure(6);
        e.speed = row.figure(7);
        if (keys)
            e.keys = keysAt(row, 8);
        all.push_back(std::move(e));
    });
}

Read<std::vector<ProgressRecord>> ExerciseStore::progress(const std::string &kind) const
{
    const bool keys = file_.tables().keys;
    Statement rows(file_.db(), std::string("SELECT started, speed, right, total, seconds") +
                                   (keys ? std::string(", ") + kKeyColumnNames : std::string()) +
                                   " FROM exercise WHERE kind = ? ORDER BY started, id");
    rows.bind(1, kind);
    return readAll<std::vector<ProgressRecord>>(
        rows, [keys](std::vector<ProgressRecord> &points, const Statement &row) {
            points.push_back({row.integer(0), row.figure(1), row.figure(2), row.figure(3),
                              keys ? keysAt(row, 5) : std::nullopt, row.integer(4)});
        });
}

Read<PracticeTotals> ExerciseStore::practice() const
{
    // Days as the learner's clock counts them.
    Statement totals(file_.db(), "SELECT COALESCE(SUM(seconds), 0),"
                                 " COUNT(DISTINCT date(started, 'unixepoch', 'localtime')) FROM exercise");
    if (!totals.next())
        return {{}, true, totals.error()};
    return {{totals.integer(0), totals.figure(1)}, false, {}};
}

Read<std::vector<CharacterTally>> ExerciseStore::characters(const std::vector<std::string> &kinds) const
{
    if (kinds.empty())
        return {};
    // In the order of the kinds asked for, then in the order the characters first came.
    std::string places, order = "CASE kind";
    for (std::size_t k = 1; k <= kinds.size(); ++k) {
        places += (k > 1 ? ", ?" : "?") + std::to_string(k);
        order += " WHEN ?" + std::to_string(k) + " THEN " + std::to_string(k);
    }
    order += " END * 1099511627776 + rowid";
    // A history that cannot be written and was kept before the sums: summed from its tallies.
    const std::string source = file_.tables().totals
                                   ? "character_total"
                                   : "(SELECT exercise.kind AS kind, character, attempts, errors, tally.rowid AS"
                                     " rowid FROM tally JOIN exercise ON exercise.id = tally.exercise)";
    Statement rows(file_.db(), "SELECT character, SUM(attempts), SUM(errors) FROM " + source + " WHERE kind IN (" +
                                   places + ") GROUP BY character ORDER BY MIN(" + order + ")");
    for (std::size_t k = 0; k < kinds.size(); ++k)
        rows.bind(static_cast<int>(k + 1), kinds[k]);
    return readAll<std::vector<CharacterTally>>(rows, [](std::vector<CharacterTally> &tallies, const Statement &row) {
        tallies.push_back({utf8ToGbk(row.text(0)), row.figure(1), row.figure(2)});
    });
}

Read<std::vector<MistakeTally>> ExerciseStore::mistakes(const std::string &kind) const
{
    // A history that cannot be written and was kept before the sums: summed from its mistakes.
    Statement rows(file_.db(),
                   file_.tables().mistakeTotals
                       ? "SELECT expected, typed, times FROM mistake_total WHERE kind = ? ORDER BY rowid"
                       : "SELECT expected, typed, SUM(times) FROM mistake JOIN exercise ON exercise.id ="
                         " mistake.exercise WHERE kind = ? GROUP BY expected, typed ORDER BY MIN(mistake.rowid)");
    rows.bind(1, kind);
    // Ten years hold tens of thousands of ways of mistyping a few thousand characters: each
    // converted once.
    std::unordered_map<std::string, GbkString> converted;
    const auto gbk = [&](std::string utf8) -> const GbkString & {
        const auto [at, added] = converted.try_emplace(std::move(utf8));
        if (added)
            at->second = utf8ToGbk(at->first);
        return at->second;
    };
    return readAll<std::vector<MistakeTally>>(rows, [&](std::vector<MistakeTally> &all, const Statement &row) {
        all.push_back({gbk(row.text(0)), gbk(row.text(1)), row.figure(2)});
    });
}

} // namespace tavi
