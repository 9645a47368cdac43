// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A learner made up for the tests and the README who forgets: each item learned is
// remembered along the forgetting curve of the memory model, with its own difficulty
// (2 to 8 of 10, the schedule does not know it), and a recall or a lapse at a typing
// changes that memory as the model says. Each day it learns new items and types what is
// given; a first typing of the day is recalled with the odds its memory gives then.

#include "review/reviewbook.h"

#include <random>

namespace tavi::simulation {

struct ForgettingOutcome {
    long typings = 0;    // first typings of each day, learning ones included
    long dueTypings = 0; // of the items given, as due or drilled
    long recalled = 0;   // of those, recalled at the first try
    double recallRate() const { return dueTypings > 0 ? static_cast<double>(recalled) / dueTypings : 0; }
};

// `newPerDay` items learned on each of the first `learningDays`, over `days` days; each
// day either the items due by the schedule, or (`drillAll`) every item learned so far.
inline ForgettingOutcome simulateForgetting(int days, int learningDays, int newPerDay, bool drillAll, unsigned seed)
{
    struct Item {
        MemoryState memory;   // the learner's, unknown to the schedule
        MemoryState schedule; // the program's
    };
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> unit(0, 1);
    std::vector<Item> learned;
    ForgettingOutcome outcome;
    for (Day day = 0; day < days; ++day) {
        for (auto &item : learned) {
            if (!drillAll && item.schedule.due > day)
                continue;
            const bool recalled = unit(random) < retrievability(item.memory, day);
            ++outcome.typings;
            ++outcome.dueTypings;
            outcome.recalled += recalled ? 1 : 0;
            item.memory = reviewed(item.memory, recalled, !recalled, day);
            item.schedule = reviewed(item.schedule, recalled, !recalled, day);
        }
        for (int i = 0; day < learningDays && i < newPerDay; ++i) {
            Item item{reviewed({}, true, false, day), reviewed({}, true, false, day)};
            item.memory.difficulty = 2 + 6 * unit(random);
            learned.push_back(item);
            ++outcome.typings;
        }
    }
    return outcome;
}

} // namespace tavi::simulation
