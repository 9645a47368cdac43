// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A text of the learner's own practised in segments, as the history keeps it between runs:
// the text, how it is practised, and where the practice stands.

#include "text/gbk.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tavi {

// What a segment must reach before the next one; 0 leaves a target out.
struct SegmentTargets {
    int speed = 0;               // characters a minute, at least
    int accuracy = 0;            // percent right, at least
    int mostWrong = -1;          // 错字 at most; -1: no such target
    double keysPerSecond = 0;    // 击键, at least
    double keysPerCharacter = 0; // 码长, at most
    int keyAccuracy = 0;         // 键准 in percent, at least
    bool operator==(const SegmentTargets &) const = default;
};

struct PracticePlan {
    int segmentCharacters = 50; // 0: the whole text
    bool shuffled = false;      // the characters shuffled, once a round
    bool retryShuffled = false; // a missed segment comes again reshuffled, not as it was
    SegmentTargets targets;
    bool english = false; // typed on the English rows: letters, and words shuffled
    bool operator==(const PracticePlan &) const = default;
};
// The largest figures a plan can hold, as the dialog sets them.
inline constexpr int kMostSegmentCharacters = 10'000'000;
inline constexpr int kMostTargetSpeed = 500;
inline constexpr int kMostTargetWrong = 500;
inline constexpr double kMostTargetKeys = 20; // 击键 and 码长

// The plan as one line of text for the history, and back (a line it cannot read gives the
// defaults where it cannot, and a figure out of its range its nearest end).
std::string planText(const PracticePlan &plan);
PracticePlan planFromText(std::string_view text);

// A text practised in segments, as the history keeps it between runs.
struct LoadedTextRecord {
    std::int64_t id = 0;
    std::string title; // UTF-8
    GbkString source;  // the typable text
    GbkString served;  // this round's order of it (the source itself unless shuffled)
    PracticePlan plan;
    int round = 1;
    int nextSegment = 0;   // 0-based, in this round
    int segments = 0;      // of this round
    std::int64_t used = 0; // seconds since the epoch
    bool operator==(const LoadedTextRecord &) const = default;
};

} // namespace tavi
