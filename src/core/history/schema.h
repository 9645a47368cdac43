// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The history file's tables, version by version, and the ladder that takes an older file
// up to this version. Included by the history's sources only.

#include "history/sqlite.h"
#include "history/version.h"

#include <string>

namespace tavi {

// The columns of an exercise's keys (version 2), in the order of KeyRecord.
inline constexpr const char *kKeyColumnNames = "keys, key_ms, committed, fewest_keys, text_characters,"
                                               " ime_backspaces, taken_back, reselections, word_characters,"
                                               " wasted_keys";

// SQL for the local day of a moment (seconds since the epoch: a column or a parameter) by the
// clock of this machine now: for the exercises kept without their days.
inline std::string localDaySql(const std::string &moment)
{
    return "CAST(julianday(" + moment + ", 'unixepoch', 'localtime') - 2440587.5 AS INTEGER)";
}

// What is in the file: nothing that stands where a table of ours should stand unless it is
// that table with the columns the program uses. `why` names what is in the way.
struct SchemaVerdict {
    bool empty = false; // no tables at all: a new history
    bool ours = true;   // every table of ours that is there fits
    std::string why;    // when it is not ours
    HistoryTables tables;
    bool dayColumn = false; // the exercises have their days (the memory states may not be there yet)
    int result = SQLITE_OK; // SQLite's result when the file could not be read
};
SchemaVerdict judgeSchema(sqlite3 *db);

// The journal mode of every history; then the tables of a new history, the sums and the
// later versions' tables a history lacks (as judged again inside the transaction), in one
// transaction that also sets the version.
// A failure is SQLite's result, with its message in `error`.
int prepareForWriting(sqlite3 *db, const SchemaVerdict &judged, std::string *error);

} // namespace tavi
