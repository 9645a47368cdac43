#pragma once
// The history of finished exercises in an SQLite file: one transaction per exercise, in
// WAL mode, so a program killed at any moment loses at most the exercise in progress.
//
// A file is set aside under another name (never deleted), and a new history begins, only
// when it is no history of ours: SQLite finds it damaged or no database at all, its tables
// lack what the store uses, or a newer version of the program wrote it. A file that is
// busy (another program holds it) or cannot be written stays as it is: a busy one is
// tried again the next time, one that cannot be written is read without a change to it.

#include "history.h"

#include <memory>
#include <string>
#include <vector>

struct sqlite3;

namespace tavi {

// 2: each exercise keeps what its keys came to (columns added to version 1's exercises,
// empty in the rows kept before).
inline constexpr int kHistorySchemaVersion = 2;

class HistoryStore {
  public:
    enum class Problem {
        None,
        Damaged,    // set aside
        NotOurs,    // set aside: a database whose tables do not fit
        Newer,      // set aside
        Busy,       // another program holds the file; it stays
        CannotOpen, // no file could be opened or made (the folder, the disk); it stays
    };
    struct Opening {
        std::unique_ptr<HistoryStore> store; // null when there is no history to use now
        Problem problem = Problem::None;     // what was wrong with the file found
        std::string detail;                  // SQLite's own words, when it had any
        std::string setAsideAs;              // where the old file went, if it was set aside
    };
    // Opens the history at `path`, making it when there is none. The folder must exist.
    // A file (or folder) that cannot be written is opened to be read only, with no
    // journal files made beside it.
    static Opening open(const std::string &path);
    ~HistoryStore();
    HistoryStore(const HistoryStore &) = delete;
    HistoryStore &operator=(const HistoryStore &) = delete;

    bool readOnly() const { return readOnly_; }

    enum class Saved { Yes, Busy, ReadOnly, Failed };
    // One exercise, whole or not at all; when it fails, `error` says why in SQLite's words.
    Saved add(const ExerciseRecord &record, std::string *error = nullptr);

    // Every exercise, in the order it was kept, without its tallies.
    std::vector<ExerciseRecord> exercises() const;
    // The speed and accuracy of every exercise of `kind`, in the order they happened.
    std::vector<ProgressRecord> progress(const std::string &kind) const;
    // The time practised and the days practised on, over every kind.
    PracticeTotals practice() const;
    // The tallies of the exercises of these kinds, summed per character, in the order the
    // characters first came.
    std::vector<CharacterTally> characters(const std::vector<std::string> &kinds) const;

  private:
    HistoryStore(sqlite3 *db, bool readOnly, bool hasTotals, bool hasKeys)
        : db_(db), readOnly_(readOnly), hasTotals_(hasTotals), hasKeys_(hasKeys)
    {
    }
    sqlite3 *db_;
    bool readOnly_;
    bool hasTotals_; // the sums per character are kept in the file
    bool hasKeys_;   // the exercises have the columns of their keys (a read-only old file lacks them)
};

} // namespace tavi
