// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts practised in segments in the history file: each text with its plan and where
// it stands, and every attempt at a segment.

#include "history/file.h"
#include "history/loadedtextrecord.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tavi {

// How a segment has gone so far in its round.
struct SegmentAttempts {
    int attempts = 0;
    double bestSpeed = 0;
    bool operator==(const SegmentAttempts &) const = default;
};

// One attempt at a segment of a round.
struct SegmentAttempt {
    std::int64_t text = 0;
    int round = 1;
    int segment = 0;
    double speed = 0; // 速度, characters a minute (the report's 成绩 in attempts kept before)
    bool passed = false;
    bool operator==(const SegmentAttempt &) const = default;
};

class LoadedTextStore {
  public:
    explicit LoadedTextStore(HistoryFile &file) : file_(file) {}

    // A new text to practise; its id is set only when it was kept.
    Saved add(LoadedTextRecord &text, std::string *error = nullptr);
    void add(HistoryChange &change, LoadedTextRecord &text);
    // Where the text stands now: its round, next segment and when it was used, and its
    // order where `served` is not empty (a new round reshuffled it).
    void keepProgress(HistoryChange &change, const LoadedTextRecord &text);
    void addAttempt(HistoryChange &change, const SegmentAttempt &attempt);

    // The texts, the one used last first, without their texts (source and served empty).
    Read<std::vector<LoadedTextRecord>> all() const;
    Read<std::optional<LoadedTextRecord>> text(std::int64_t id) const;
    Read<SegmentAttempts> attempts(std::int64_t text, int round, int segment) const;

  private:
    HistoryFile &file_;
};

} // namespace tavi
