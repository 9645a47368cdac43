// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the history keeps of each item (a character, a phrase, a radical, a letter) over
// the learner's typing, by the track of typing it belongs to, and how an exercise moves it.

#include "exercise/itemsamples.h"
#include "history/records.h"

#include <functional>
#include <map>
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

// target time / smoothed time; 0 for an item never timed.
double confidence(const ItemRecord &record, double targetMs);
// The lower bound of the recent error rate's 95% interval.
double recentErrorRate(const ItemRecord &record);
bool isLearned(const ItemRecord &record, double targetMs);

// One exercise's typings taken into the records: the mean time of the timed ones moves the
// smoothed time by kTimeWeight (the first sets it), and the tries and misses are added to
// the recent ones. Only items for which `counts(item)` holds are kept.
void takeSamples(ItemRecords &records, const std::vector<ItemSample> &samples,
                 const std::function<bool(const GbkString &)> &counts);
// The same for an exercise known only by its tallies and its pace (a history kept before
// the path): every item taken at the exercise's mean time.
void takeTallies(ItemRecords &records, const std::vector<CharacterTally> &tallies, double meanMs,
                 const std::function<bool(const GbkString &)> &counts);

// An exercise's typings of a track taken into its records; the records it changed.
ItemRecords takeExercise(ItemRecords &records, const std::vector<ItemSample> &samples, const std::string &track);

} // namespace tavi
