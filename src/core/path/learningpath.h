#pragma once
// A learning path that adapts to the learner: items (radicals, characters, phrases,
// letters) in stages of groups. Each item keeps a record of how fast and how surely the
// learner types it; a group is unlocked when every item unlocked before it is learned, and
// each drill draws the items still far from learned most often.

#include "history/records.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tavi {

// How an item has gone over the learner's typing.
struct ItemRecord {
    double ms = 0;       // the time to type it, smoothed over the drills; 0: never timed
    double attempts = 0; // recent tries and misses: each drill's count before the last
    double errors = 0;   // counts kRecentKeep as much as it did
    int drills = 0;      // the drills it was typed in
    bool operator==(const ItemRecord &) const = default;
};

// The records of one kind of typing, by item: typed characters and phrases ("chinese"),
// radicals answered by key ("radicals"), English letters ("english").
using ItemRecords = std::map<GbkString, ItemRecord>;

// The track of the records an exercise of `kind` adds to ("chinese", "radicals",
// "english"), or none (the word drill: its units are whole words).
std::string trackOfKind(const std::string &kind);
// Whether an item of that track is one the paths drill: characters and phrases of
// double-byte characters, a radical, a small letter.
bool belongsToTrack(const std::string &track, const GbkString &item);

// A gap over this long is a pause, not the time an item took.
inline constexpr std::int64_t kPauseMs = 5000;
// How much a drill's mean time moves the smoothed time.
inline constexpr double kTimeWeight = 0.4;
// How much of the earlier tries and misses a new drill keeps.
inline constexpr double kRecentKeep = 0.7;
// The recent error rate a learned item stays below (the lower bound of its 95% interval,
// so that one miss in a few tries does not hold an item back for ever, nor let it pass).
inline constexpr double kErrorLimit = 0.05;
// Tries an item needs before it can count as learned.
inline constexpr double kLeastAttempts = 3;

// The default targets: 40 characters a minute, 175 keys a minute.
inline constexpr double kChineseTargetMs = 60000.0 / 40;
inline constexpr double kEnglishTargetMs = 60000.0 / 175;

// One typing of an item in an exercise.
struct ItemSample {
    GbkString item;
    // From the units judged before it (units judged together share that time); -1: not
    // timed (the first, or after a pause).
    std::int64_t ms = -1;
    bool right = false;
    bool operator==(const ItemSample &) const = default;
};

// The items typed in a keystroke log, in order. Without `laid`, each logged unit is an item.
// With it (the items of the text, in order, as a drill laid them out), a unit belongs to the
// item laid at its place, and the units typed one after another in the same item make one
// typing of it: its time is theirs summed, and it is right when all of them were.
std::vector<ItemSample> itemSamples(const std::vector<Keystroke> &log, const std::vector<GbkString> &laid = {});

// One exercise's typings taken into the records: the mean time of the timed ones moves the
// smoothed time by kTimeWeight (the first sets it), and the tries and misses are added to
// the recent ones. Only items for which `counts(item)` holds are kept.
void takeSamples(ItemRecords &records, const std::vector<ItemSample> &samples,
                 const std::function<bool(const GbkString &)> &counts);
// The same for an exercise known only by its tallies and its pace (a history kept before
// the path): every item taken at the exercise's mean time.
void takeTallies(ItemRecords &records, const std::vector<CharacterTally> &tallies, double meanMs,
                 const std::function<bool(const GbkString &)> &counts);

// target time / smoothed time; 0 for an item never timed.
double confidence(const ItemRecord &record, double targetMs);
// The lower bound of the recent error rate's 95% interval.
double recentErrorRate(const ItemRecord &record);
bool isLearned(const ItemRecord &record, double targetMs);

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

    // Unlocks each next group while every item in play is learned (a finished stage opens
    // the next one). `before`: the items in play that were learned before this drill.
    PathAdvance advance(const std::vector<GbkString> &learnedBefore);
    std::vector<GbkString> learnedInPlay() const;

    // The focus of the next drill: the three slowest items in play (never timed first;
    // ties: the more often missed), and the words that name it.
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
