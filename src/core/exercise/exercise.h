// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every exercise has: its clock, its counts of right and wrong, and the log of each
// character it judged, made at the exercise's start and dropped after its report.

#include "exercise/exerciseclock.h"
#include "exercise/keycounter.h"
#include "exercise/report.h"
#include "exercise/typing.h"
#include "exercise/typingfigures.h"
#include "text/gbk.h"

#include <cstdint>
#include <vector>

namespace tavi {

// One judged character (or word, or radical answer).
struct Keystroke {
    std::int64_t ms = 0; // since the exercise started
    GbkString expected;
    GbkString typed;
    bool right = false;
    int place = -1; // the unit's place in the exercise's text, from 0; -1 where it has none
    bool operator==(const Keystroke &) const = default;
};

class Exercise {
  public:
    explicit Exercise(std::int64_t startMs) : clock_(startMs), startMs_(startMs) {}
    virtual ~Exercise() = default;
    Exercise(const Exercise &) = delete;
    Exercise &operator=(const Exercise &) = delete;

    ExerciseClock &clock() { return clock_; }
    const ExerciseClock &clock() const { return clock_; }
    Counts counts() const { return counts_; }
    const std::vector<Keystroke> &log() const { return log_; }
    // The learner's keys, fed by the screen in the clock of the log.
    KeyCounter &keys() { return keys_; }
    const KeyCounter &keys() const { return keys_; }
    // The text the learner was given as far as it was typed: what the figures' fewest keys
    // are taken over. Empty where the exercise is not one of typing a text.
    virtual GbkString typedModelText() const { return {}; }

    // The report's figures: the counts over the time the clock shows.
    ReportFigures figures() const { return reportFigures(counts_.right, counts_.wrong, clock_.shownSeconds()); }
    // What the keys came to; `fewestKeys` types typedModelText() with the program's tables.
    KeyRecord keyRecord(int fewestKeys = 0) const
    {
        const std::int64_t lastJudged = log_.empty() ? -1 : startMs_ + log_.back().ms;
        return tavi::keyRecord(keys_.counts(), lastJudged, fewestKeys, characterCount(typedModelText()));
    }

  protected:
    void record(std::int64_t nowMs, GbkString expected, GbkString typed, bool right, int place = -1)
    {
        log_.push_back({nowMs - startMs_, std::move(expected), std::move(typed), right, place});
    }
    void add(const Counts &change)
    {
        counts_.right += change.right;
        counts_.wrong += change.wrong;
    }

  private:
    ExerciseClock clock_;
    std::int64_t startMs_;
    Counts counts_;
    std::vector<Keystroke> log_;
    KeyCounter keys_;
};

} // namespace tavi
