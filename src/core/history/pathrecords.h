// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The learning paths in the history file: every item's record by its track, where each
// path stands, and the progress of each path drill.

#include "history/file.h"
#include "history/itemrecords.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tavi {

// Where a learning path stands.
struct PathState {
    int unlocked = 1;    // groups unlocked so far
    double targetMs = 0; // the learner's target time an item
    bool operator==(const PathState &) const = default;
};

// A path drill as the history keeps it: where the path stood after it, and how far on the
// items in play were then.
struct PathDrillRecord {
    std::string path;
    PathState state;
    std::int64_t started = 0; // 0: no drill, the target changed
    double progress = 0;
    bool operator==(const PathDrillRecord &) const = default;
};

class PathRecordStore {
  public:
    explicit PathRecordStore(HistoryFile &file) : file_(file) {}

    // The records of the items of a track (a history kept before the paths has them made
    // from its exercises when it is first opened to be written).
    Read<ItemRecords> items(const std::string &track) const;
    // These items' records, in place of what they were.
    Saved keepItems(const std::string &track, const ItemRecords &items, std::string *error = nullptr);
    // Where the path stands; none before its first drill.
    Read<std::optional<PathState>> state(const std::string &path) const;
    // Where the path stands after a drill (or a change of its target).
    Saved keepDrill(const PathDrillRecord &drill, std::string *error = nullptr);
    void keepDrill(HistoryChange &change, const PathDrillRecord &drill);
    // The progress of the path's last drills since `unlocked` groups were, oldest first.
    Read<std::vector<double>> progress(const std::string &path, int unlocked, int last = 5) const;

  private:
    HistoryFile &file_;
};

} // namespace tavi
