// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The learning path the learner has opened, while its drills go on: where the learner
// stands, what the next drill holds and says, and what a drill typed changes: the items'
// records, what was learned or unlocked, what the history keeps of it.

#include "history/pathrecords.h"
#include "path/learningpath.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tavi {

class PathSession {
  public:
    PathSession(bool english, LearningPath path) : english_(english), path_(std::move(path)) {}

    // The path's name in the history: "chinese" or "english".
    std::string name() const { return english_ ? "english" : "chinese"; }
    bool english() const { return english_; }
    LearningPath &path() { return path_; }
    const LearningPath &path() const { return path_; }

    // Where the learner stands, as the history keeps it: each track's records, and the
    // path's place (none: a learner who typed before the path starts where the records say).
    void standAt(const std::function<ItemRecords(const std::string &track)> &records,
                 const std::optional<PathState> &state);

    // The next drill, for the stage the path stands at; each notes the items learned before it.
    // Radicals: `rows` rows of the radical drill's length.
    std::vector<GbkString> radicalRows(int rows, const std::function<int(int)> &below);
    // Characters and phrases: about `units` characters, laid out item by item.
    GbkString chinesePage(int units, const std::function<int(int)> &below);
    // Letters: the letters in play and the one to stress.
    std::string englishLetters();
    char focusLetter() const;
    // The items as the drill laid them out, where each typing belongs to one (empty: each
    // unit is its own item).
    const std::vector<GbkString> &laid() const { return laid_; }
    // The status line of the drill begun (UTF-8).
    std::string status() const;

    // The drill has been typed and its records taken in: the path advanced, and what the
    // history keeps of the drill begun at `started`.
    PathAdvance drillEnded(std::int64_t started, PathDrillRecord &kept);
    // What the report adds (UTF-8): learned, unlocked, or how far the group has come, with
    // the drills still to go told from the path's recent progress.
    std::string news(const PathAdvance &step, const std::vector<double> &recentProgress) const;

  private:
    void beginDrill();

    bool english_;
    LearningPath path_;
    std::vector<GbkString> laid_;
    std::vector<GbkString> learnedBefore_;
};

} // namespace tavi
