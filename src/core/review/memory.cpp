// SPDX-License-Identifier: GPL-3.0-or-later
#include "review/memory.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tavi {

namespace {

// FSRS 4.5's default weights, fitted by its authors over millions of reviews.
constexpr std::array<double, 17> w{0.4872, 1.4003, 3.7145, 13.8206, 5.1618, 1.2298, 0.8975, 0.031, 1.6474,
                                   0.1367, 1.0461, 2.1072, 0.0793,  0.3246, 1.587,  0.2272, 2.8755};
// The forgetting curve R(t) = (1 + kFactor t / S)^kDecay, which is 0.9 at t = S.
constexpr double kDecay = -0.5;
constexpr double kFactor = 19.0 / 81.0;

enum Grade { Again = 1, Good = 3, Easy = 4 };

double initialDifficulty(int grade)
{
    return w[4] - (grade - 3) * w[5];
}

double nextDifficulty(double difficulty, int grade)
{
    const double moved = difficulty - w[6] * (grade - 3);
    // Mean reversion towards the difficulty of an easy first review keeps it from sticking at 10.
    return std::clamp(w[7] * initialDifficulty(Easy) + (1 - w[7]) * moved, 1.0, 10.0);
}

double stabilityAfterRecall(double s, double d, double r)
{
    return s * (std::exp(w[8]) * (11 - d) * std::pow(s, -w[9]) * (std::exp(w[10] * (1 - r)) - 1) + 1);
}

double stabilityAfterLapse(double s, double d, double r)
{
    return std::min(s, w[11] * std::pow(d, -w[12]) * (std::pow(s + 1, w[13]) - 1) * std::exp(w[14] * (1 - r)));
}

} // namespace

double retrievability(const MemoryState &state, Day day)
{
    if (!state.scheduled() || state.stability <= 0)
        return 0;
    const double elapsed = static_cast<double>(std::max<Day>(0, day - state.lastReview));
    return std::pow(1 + kFactor * elapsed / state.stability, kDecay);
}

int intervalDays(double stability)
{
    const double days = stability / kFactor * (std::pow(kDesiredRetention, 1 / kDecay) - 1);
    return static_cast<int>(std::clamp(std::round(days), 1.0, 3650.0));
}

MemoryState reviewed(MemoryState state, bool recalled, bool missed, Day day)
{
    if (missed) {
        ++state.misses;
        state.cleanStreak = 0; // a miss later on a day of a clean review is no clean day
    }
    if (state.scheduled() && day <= state.lastReview)
        return state;
    const int grade = recalled ? Good : Again;
    if (!state.scheduled()) {
        state.stability = w[static_cast<std::size_t>(grade - 1)];
        state.difficulty = std::clamp(initialDifficulty(grade), 1.0, 10.0);
    } else {
        const double r = retrievability(state, day);
        state.stability = recalled ? stabilityAfterRecall(state.stability, state.difficulty, r)
                                   : stabilityAfterLapse(state.stability, state.difficulty, r);
        state.difficulty = nextDifficulty(state.difficulty, grade);
    }
    ++state.reviews;
    state.lapses += recalled ? 0 : 1;
    state.cleanStreak = recalled ? state.cleanStreak + 1 : 0;
    state.lastReview = day;
    state.due = day + (recalled ? intervalDays(state.stability) : 1);
    return state;
}

} // namespace tavi
