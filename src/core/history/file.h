// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The history's SQLite file: opened, checked, set aside, read only, taken up the version
// ladder, and changed in transactions. The exercises, the paths' records and the loaded
// texts are kept in it by stores of their own (exercises.h, pathrecords.h, loadedtexts.h).
//
// WAL mode and one transaction a change, so a program killed at any moment loses at most
// the change in progress. A file is set aside under another name (never deleted), and a
// new history begins, only when it is no history of ours: SQLite finds it damaged or no
// database at all (at the check or at the upgrade), a table of ours is missing or another
// thing stands in its place, or a newer version of the program wrote it in a way this one
// cannot read. A newer history this version can read is read and never written. A file
// that is busy (another program holds it) or cannot be written stays as it is: a busy one
// is tried again the next time, one that cannot be written is read without a change to it.

#include "history/reads.h"
#include "history/version.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct sqlite3;

namespace tavi {

class HistoryChange;

// A history set aside earlier (by this program or an older one) that this version can read.
struct SetAsideHistory {
    std::string path;
    int exercises = 0;
    bool operator==(const SetAsideHistory &) const = default;
};

// What opening the file found.
struct HistoryOpening {
    enum class Problem {
        None,
        Damaged,    // set aside
        NotOurs,    // set aside: a database whose tables do not fit
        Newer,      // a newer version's: read without a change where it can be, else set aside
        Busy,       // another program holds the file; it stays
        CannotOpen, // no file could be opened, made or taken up to this version; it stays
    };
    Problem problem = Problem::None;
    std::string detail;     // SQLite's own words, when it had any
    std::string setAsideAs; // where the file went, if it was set aside
    // Histories set aside beside this one that hold more exercises than it, the largest first.
    std::vector<SetAsideHistory> setAsideBefore;
};

class HistoryFile {
  public:
    using Problem = HistoryOpening::Problem;
    // Opens the history at `path`, making it when there is none (the folder must exist);
    // null when there is none to use now, with what was found in `said`. A file (or
    // folder) that cannot be written is opened to be read only, with no journal files
    // made beside it.
    static std::unique_ptr<HistoryFile> open(const std::string &path, HistoryOpening &said);
    ~HistoryFile();
    HistoryFile(const HistoryFile &) = delete;
    HistoryFile &operator=(const HistoryFile &) = delete;

    bool readOnly() const { return readOnly_; }
    const HistoryTables &tables() const { return tables_; }
    sqlite3 *db() const { return db_; }

    // Statements that change the file together or not at all; when it fails, `error` says
    // why in SQLite's words.
    Saved change(const std::function<void(HistoryChange &)> &statements, std::string *error = nullptr);

  private:
    HistoryFile(sqlite3 *db, bool readOnly, HistoryTables tables) : db_(db), readOnly_(readOnly), tables_(tables) {}
    sqlite3 *db_;
    bool readOnly_;
    HistoryTables tables_;
};

} // namespace tavi
