// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A text of the learner's own while it is practised: the segment to type, how it went
// before, what the learner is told after it, and what the history keeps of it.

#include "history/history.h"
#include "loadedtext/loadedtext.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tavi {

class LoadedTextSession {
  public:
    explicit LoadedTextSession(LoadedTextRecord record) : text_(std::move(record)) {}

    const LoadedTextRecord &record() const { return text_.record(); }
    const GbkString &segment() const { return text_.segment(); }
    int segmentNumber() const { return text_.segmentNumber(); }
    // Whether the history holds the text yet; one it could not take is offered again at
    // each segment's end.
    bool kept() const { return record().id != 0; }
    void keptAs(std::int64_t id);

    // The status line of the segment about to be typed, after `before` (UTF-8), its title
    // cut to `mostTitle` characters where it is longer (the figures are never cut).
    std::string status(const SegmentAttempts &before, std::size_t mostTitle = SIZE_MAX) const;
    // The figures of the last segment, shown beside the hint while the next is typed (two
    // lines, UTF-8); empty before the first.
    const std::string &lastResult() const { return lastResult_; }

    // The segment has ended, typed to its end (`complete`) or not: judged against the
    // targets, the practice moved on, and what the history is to keep of it put in `keep`.
    // The line to copy.
    std::string segmentEnded(const SegmentResult &result, bool complete, const std::function<int(int)> &below,
                             std::int64_t now, FinishedExercise &keep);
    // What the learner is asked after the report: the same segment again, or the next (UTF-8).
    std::string question() const;

  private:
    SegmentedText text_;
    bool complete_ = false;
    bool passed_ = false;
    std::vector<std::string> missed_;
    std::string lastResult_;
};

} // namespace tavi
