// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A learner made up for the tests and the README: each item typed at its own pace and
// missed at its own rate, both improving with every typing (the time towards the learner's
// best). The path drills it until the group in play is learned.

#include "path/learningpath.h"

#include <cmath>
#include <map>
#include <random>

namespace tavi::simulation {

struct Learner {
    double firstMs = 2000; // the time of the first typing
    double bestMs = 800;   // what practice brings it down to
    double missRate = 0;   // at the first typing
};

struct ItemTally {
    int typings = 0;
    int drillsInFocus = 0;
    int learnedAfter = 0; // drills; 0: never learned
};

struct Outcome {
    int drills = 0; // until the next group unlocked (or the limit)
    bool unlocked = false;
    std::map<GbkString, ItemTally> items;
};

// Drills `path`'s items in play with `learner` (one per item) until the next group unlocks
// or `most` drills have run; each drill is a page of `units` units.
inline Outcome simulate(LearningPath path, const std::map<GbkString, Learner> &learner, int units, int most,
                        unsigned seed)
{
    std::mt19937 random(seed);
    const auto below = [&](int n) { return n <= 0 ? 0 : static_cast<int>(random() % static_cast<unsigned>(n)); };
    std::uniform_real_distribution<double> unit(0, 1);
    constexpr double kLearningRate = 0.97; // each typing takes 3% off the way to the best
    Outcome outcome;
    const int groupsBefore = path.unlocked();
    const std::string track = path.stage().track;
    for (outcome.drills = 1; outcome.drills <= most; ++outcome.drills) {
        const PathDrill drill = path.draw(units, below);
        for (const GbkString &item : drill.focus)
            ++outcome.items[item].drillsInFocus;
        std::vector<ItemSample> samples;
        for (const GbkString &item : drill.items) {
            const Learner &l = learner.at(item);
            ItemTally &tally = outcome.items[item];
            const double practice = std::pow(kLearningRate, tally.typings);
            const double pace = l.bestMs + (l.firstMs - l.bestMs) * practice;
            samples.push_back({item, static_cast<std::int64_t>(pace * (0.9 + 0.2 * unit(random))),
                               unit(random) >= l.missRate * practice});
            ++tally.typings;
        }
        const std::vector<GbkString> before = path.learnedInPlay();
        takeSamples(path.tracks()[track], samples, [](const GbkString &) { return true; });
        const PathAdvance step = path.advance(before);
        for (const GbkString &item : step.learned)
            if (outcome.items[item].learnedAfter == 0)
                outcome.items[item].learnedAfter = outcome.drills;
        if (path.unlocked() > groupsBefore) {
            outcome.unlocked = true;
            break;
        }
    }
    return outcome;
}

} // namespace tavi::simulation
