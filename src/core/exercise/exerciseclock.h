// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The clock of one exercise, made at its start: the whole seconds since then on a
// monotonic time source, as the clock shows them from one tick to the next. The report
// takes its speed from here, never from the clock's caption.

#include <cstdint>
#include <string>

namespace tavi {

// Elapsed whole seconds as the clock shows them: hours (no leading zero, any number of
// digits), minutes and seconds, "H:MM:SS"; a negative time shows as 0:00:00.
std::string clockText(long long elapsedSeconds);

class ExerciseClock {
  public:
    explicit ExerciseClock(std::int64_t startMs = 0) : startMs_(startMs) {}

    // A tick: the time since the start, never negative; none while the clock is held.
    void tick(std::int64_t nowMs)
    {
        if (heldAt_ < 0)
            shownSeconds_ = nowMs > startMs_ ? (nowMs - startMs_) / 1000 : 0;
    }
    // Held while the learner answers a question: the time it stands is not the exercise's.
    void hold(std::int64_t nowMs)
    {
        if (heldAt_ < 0)
            heldAt_ = nowMs;
    }
    void release(std::int64_t nowMs)
    {
        if (heldAt_ >= 0 && nowMs > heldAt_)
            startMs_ += nowMs - heldAt_;
        heldAt_ = -1;
    }

    // Until the first tick the clock shows one second, as it does at the start.
    long long shownSeconds() const { return shownSeconds_; }
    int elapsedMinutes() const { return static_cast<int>(shownSeconds_ / 60); }
    std::string text() const { return clockText(shownSeconds_); }

  private:
    std::int64_t startMs_;
    std::int64_t heldAt_ = -1;
    long long shownSeconds_ = 1;
};

} // namespace tavi
