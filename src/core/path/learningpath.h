// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A learning path that adapts to the learner: items (radicals, characters, phrases,
// letters) in stages of groups. Each item keeps a record of how fast and how surely the
// learner types it; a group is unlocked when every item unlocked before it is learned, and
// each drill draws the items still far from learned most often.

#include "exercise/itemsamples.h"
#include "history/itemrecords.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tavi {

// A group of items unlocked together, and the stages of a path, each a run of groups.
struct PathGroup {
    std::string name;
    std::vector<GbkString> items;
};
struct PathStage {
    std::string name;
    std::string track; // whose records its items use
    std::vector<PathGroup> groups;
};

// What a drill of the path drew, and why.
struct PathDrill {
    std::vector<GbkString> items; // in the order to type them
    std::vector<GbkString> focus; // the slowest of the items in play
    std::string focusText;        // "重点：的 了 在 — 最慢的三个" (UTF-8)
};

// What a drill changed: items newly learned and groups newly unlocked.
struct PathAdvance {
    std::vector<GbkString> learned;
    std::vector<std::string> unlocked; // "第二阶段：一级简码" and the like, UTF-8
    bool finished = false;             // every group of every stage is learned
};

class LearningPath {
  public:
    LearningPath(std::vector<PathStage> stages, double targetMs);

    const std::vector<PathStage> &stages() const { return stages_; }
    double targetMs() const { return targetMs_; }
    void setTargetMs(double ms) { targetMs_ = ms; }
    std::map<std::string, ItemRecords> &tracks() { return tracks_; }
    const std::map<std::string, ItemRecords> &tracks() const { return tracks_; }
    const ItemRecord &record(const PathStage &stage, const GbkString &item) const;

    // Groups unlocked so far, counted through the stages in order (at least one).
    int unlocked() const { return unlocked_; }
    void setUnlocked(int groups);
    int groupCount() const;
    // The stage of the last group unlocked, and that group's place in it.
    std::size_t stageIndex() const;
    std::size_t groupIndex() const;
    const PathStage &stage() const { return stages_.at(stageIndex()); }
    // The items drilled now: those of the current stage's unlocked groups, in order.
    std::vector<GbkString> itemsInPlay() const;
    bool learned(const GbkString &item) const;
    // Of the items in play, how far on they are: each item's confidence (at most 1), and
    // nothing for an item not yet learned on its errors, averaged. 1 when all are learned.
    double progress() const;
    // The progress in words that say what it covers: "在练的 12 个进度 54%" (UTF-8), every item
    // in play, the groups unlocked before the newest with it.
    std::string progressText() const;

    // Unlocks each next group while every item in play is learned (a finished stage opens
    // the next one). `before`: the items in play that were learned before this drill.
    PathAdvance advance(const std::vector<GbkString> &learnedBefore);
    std::vector<GbkString> learnedInPlay() const;
    // The items in play never drilled yet: new to the learner, shown with their split.
    std::vector<GbkString> newInPlay() const;

    // The focus of the next drill: the three slowest items in play not yet learned (never
    // timed first; ties: the more often missed), learned ones only once all are, and the
    // words that name it.
    std::vector<GbkString> focus() const;
    std::string focusText() const;

    // Items to fill up to `units` units of text (each item as long as its text): drawn in
    // proportion to how far each is from learned, the newest group's more often and the
    // focus twice as often (and a quarter of the drill at least), never the same item twice
    // running (unless only one is in play). `below(n)` draws from 0 to n - 1.
    PathDrill draw(int units, const std::function<int(int)> &below) const;

    // What the path window shows.
    struct StageStanding {
        std::string name;
        int groups = 0;
        int unlocked = 0; // of its groups
    };
    struct ItemStanding {
        GbkString item;
        double confidence = 0;
        bool learned = false;
        bool operator==(const ItemStanding &) const = default;
    };
    std::vector<StageStanding> standings() const;
    // The newest group's items, as far as each has come.
    std::vector<ItemStanding> newestItems() const;

    // How many more drills the items in play need, from the trend of the progress of the
    // last drills since the group unlocked (oldest first); none while it cannot be told.
    static std::optional<int> drillsToGo(const std::vector<double> &recentProgress);

  private:
    double distance(const GbkString &item) const; // 0 when learned
    std::string focusTextOf(const std::vector<GbkString> &slowest) const;

    std::vector<PathStage> stages_;
    double targetMs_;
    std::map<std::string, ItemRecords> tracks_;
    int unlocked_ = 1;
};

} // namespace tavi
