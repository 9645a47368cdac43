// SPDX-License-Identifier: GPL-3.0-or-later
// Prints what the learning path does with a made-up learner, for the README:
//   simulated_learner
// The 25 level-1 short codes at the default target (40 a minute): five typed fast from the
// start, fifteen at a beginner's pace, five slow and often missed; twenty learners each.
// Then a learner who forgets, reviewed when due or drilled on everything daily.

#include "../core/forgettinglearner.h"
#include "../core/simulatedlearner.h"
#include "path/pathstages.h"

#include <algorithm>
#include <cstdio>

int main()
{
    using namespace tavi;
    struct Kind {
        const char *name;
        simulation::Learner learner;
        int first, count;
    };
    const Kind kinds[]{{"fast (1.0 s, best 0.8 s, no misses)", {1000, 800, 0.0}, 0, 5},
                       {"beginner (2.2 s, best 1.1 s, 2% missed)", {2200, 1100, 0.02}, 5, 15},
                       {"slow (4.0 s, best 1.3 s, 10% missed)", {4000, 1300, 0.10}, 20, 5}};
    std::vector<GbkString> items;
    std::map<GbkString, simulation::Learner> learner;
    for (const Kind &kind : kinds)
        for (int i = kind.first; i < kind.first + kind.count; ++i) {
            items.push_back({'\xB0', static_cast<char>(0xA1 + i)});
            learner[items.back()] = kind.learner;
        }
    const LearningPath path({{"一级简码", kChineseTrack, {{"一", items}, {"二", {"\xB1\xA1"}}}}}, kChineseTargetMs);

    constexpr int kLearners = 20;
    std::vector<int> drills;
    double typings[3]{}, focus[3]{}, learnedAfter[3]{};
    for (unsigned seed = 1; seed <= kLearners; ++seed) {
        const simulation::Outcome outcome = simulate(path, learner, 198, 200, seed);
        drills.push_back(outcome.drills);
        for (int k = 0; k < 3; ++k)
            for (int i = kinds[k].first; i < kinds[k].first + kinds[k].count; ++i) {
                const simulation::ItemTally &t = outcome.items.at(items[static_cast<std::size_t>(i)]);
                typings[k] += t.typings;
                focus[k] += t.drillsInFocus;
                learnedAfter[k] += t.learnedAfter;
            }
    }
    std::sort(drills.begin(), drills.end());
    std::printf("drills until the group is learned: median %d (fewest %d, most %d) over %d learners\n\n",
                drills[drills.size() / 2], drills.front(), drills.back(), kLearners);
    std::printf("| items | typings of each | drills in focus | learned after drill |\n|---|---|---|---|\n");
    for (int k = 0; k < 3; ++k) {
        const double n = kinds[k].count * kLearners;
        std::printf("| %s | %.0f | %.1f | %.1f |\n", kinds[k].name, typings[k] / n, focus[k] / n, learnedAfter[k] / n);
    }

    // Across days: forty items learned a day for ten days, thirty days, twenty learners.
    std::printf("\n| across 30 days | typings | items given | recalled at the first try |\n|---|---|---|---|\n");
    for (const bool drillAll : {false, true}) {
        double typed = 0, given = 0, recalled = 0;
        for (unsigned seed = 1; seed <= kLearners; ++seed) {
            const simulation::ForgettingOutcome o = simulation::simulateForgetting(30, 10, 40, drillAll, seed);
            typed += static_cast<double>(o.typings);
            given += static_cast<double>(o.dueTypings);
            recalled += static_cast<double>(o.recalled);
        }
        std::printf("| %s | %.0f | %.0f | %.1f%% |\n", drillAll ? "every learned item daily" : "reviews when due",
                    typed / kLearners, given / kLearners, 100 * recalled / given);
    }
    return 0;
}
