#pragma once
// The history of finished exercises in an SQLite file: one transaction per exercise, in
// WAL mode, so a program killed at any moment loses at most the exercise in progress. A
// file that is damaged, or written by a newer version of the program, is set aside under
// another name (never deleted) and a new history begins.

#include "history.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace tavi {

inline constexpr int kHistorySchemaVersion = 1;

class HistoryStore {
  public:
    struct Opening {
        std::unique_ptr<HistoryStore> store; // null when not even a new file could be made
        std::string problem;                 // what was wrong with the old file, or why none opens
        std::string setAsideAs;              // where the old file went, if it was set aside
    };
    // Opens the history at `path`, making it when there is none. The folder must exist.
    static Opening open(const std::string &path);
    ~HistoryStore();
    HistoryStore(const HistoryStore &) = delete;
    HistoryStore &operator=(const HistoryStore &) = delete;

    // One exercise, whole or not at all; false (with the reason in `error`) when it failed.
    bool add(const ExerciseRecord &record, std::string *error = nullptr);

    // Every exercise, oldest first, without its tallies.
    std::vector<ExerciseRecord> exercises() const;
    // The tallies of the exercises of these kinds, summed per character.
    std::vector<CharacterTally> characters(const std::vector<std::string> &kinds) const;

  private:
    explicit HistoryStore(sqlite3 *db) : db_(db) {}
    sqlite3 *db_;
};

} // namespace tavi
