#pragma once
// The history of finished exercises in an SQLite file: one transaction per exercise, in
// WAL mode, so a program killed at any moment loses at most the exercise in progress.
//
// A file is set aside under another name (never deleted), and a new history begins, only
// when it is no history of ours: SQLite finds it damaged or no database at all, its tables
// lack what the store uses, or a newer version of the program wrote it. A file that is
// busy (another program holds it) or cannot be written stays as it is: a busy one is
// tried again the next time, one that cannot be written is read without a change to it.

#include "history/records.h"
#include "loadedtext/loadedtext.h"
#include "path/learningpath.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace tavi {

// 2: each exercise keeps what its keys came to (columns added to version 1's exercises,
// empty in the rows kept before). 3: the texts practised in segments, and their segments.
// 4: the learning paths: every item's record, where each path stands, and its drills.
inline constexpr int kHistorySchemaVersion = 4;

// Where a learning path stands.
struct PathState {
    int unlocked = 1;    // groups unlocked so far
    double targetMs = 0; // the learner's target time an item
    bool operator==(const PathState &) const = default;
};

// How a segment has gone so far in its round.
struct SegmentAttempts {
    int attempts = 0;
    int bestSpeed = 0;
    bool operator==(const SegmentAttempts &) const = default;
};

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
    // Every way a character of this kind was mistyped, summed, in the order first kept.
    std::vector<MistakeTally> mistakes(const std::string &kind) const;

    // A new text to practise; its id is set.
    Saved addLoadedText(LoadedTextRecord &text, std::string *error = nullptr);
    // Where the text stands now: its round, next segment and when it was used, and its
    // order where `served` is not empty (a new round reshuffled it).
    Saved keepLoadedProgress(const LoadedTextRecord &text, std::string *error = nullptr);
    // The texts, the one used last first, without their texts (source and served empty).
    std::vector<LoadedTextRecord> loadedTexts() const;
    std::optional<LoadedTextRecord> loadedText(std::int64_t id) const;
    // One attempt at a segment of a round.
    Saved addSegmentAttempt(std::int64_t text, int round, int segment, int speed, bool passed,
                            std::string *error = nullptr);
    SegmentAttempts segmentAttempts(std::int64_t text, int round, int segment) const;

    // The records of the items of a track (a history kept before the paths has them made
    // from its exercises when it is first opened to be written).
    ItemRecords itemRecords(const std::string &track) const;
    // These items' records, in place of what they were.
    Saved keepItems(const std::string &track, const ItemRecords &items, std::string *error = nullptr);
    // Where the path stands; none before its first drill.
    std::optional<PathState> pathState(const std::string &path) const;
    // Where the path stands after a drill, and how far on the items in play were then.
    Saved keepPathDrill(const std::string &path, const PathState &state, std::int64_t started, double progress,
                        std::string *error = nullptr);
    // The progress of the path's last drills since `unlocked` groups were, oldest first.
    std::vector<double> pathProgress(const std::string &path, int unlocked, int last = 5) const;

  private:
    HistoryStore(sqlite3 *db, bool readOnly, bool hasTotals, bool hasKeys, bool hasTexts, bool hasPaths)
        : db_(db), readOnly_(readOnly), hasTotals_(hasTotals), hasKeys_(hasKeys), hasTexts_(hasTexts),
          hasPaths_(hasPaths)
    {
    }
    // One statement that changes the file, as add() does.
    Saved change(const std::function<int(std::string &message)> &statement, std::string *error);
    // Statements that change the file together or not at all.
    Saved changeAll(const std::function<int(std::string &message)> &statements, std::string *error);
    sqlite3 *db_;
    bool readOnly_;
    bool hasTotals_; // the sums per character are kept in the file
    bool hasKeys_;   // the exercises have the columns of their keys (a read-only old file lacks them)
    bool hasTexts_;  // the tables of the texts practised in segments are there
    bool hasPaths_;  // the tables of the learning paths are there
};

} // namespace tavi
