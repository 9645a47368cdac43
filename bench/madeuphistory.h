// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A learner's history made up for the benchmarks: 1,100 exercises a year of every kind,
// about 134 characters asked for in each, drawn with the skew of real text from the 3,500
// common characters, a tenth of them missed and typed as another; and every character
// under review, due over the next month from `today`.

#include "history/history.h"

#include <algorithm>
#include <array>
#include <random>
#include <vector>

namespace tavi {

inline void makeUpHistory(History &store, int years, Day today)
{
    std::mt19937 random(20261216);
    std::vector<GbkString> characters;
    for (int high = 0xB0; high <= 0xD7 && characters.size() < 3500; ++high)
        for (int low = 0xA1; low <= 0xFE && characters.size() < 3500; ++low)
            characters.push_back(GbkString{char(high), char(low)});
    std::geometric_distribution<std::size_t> drawn(0.002);
    const std::array<const char *, 6> kinds{"chinese", "chinese", "test", "weak", "english", "words"};
    const std::int64_t start = (today - 365 * years) * 86400;
    for (int n = 0; n < 1100 * years; ++n) {
        ExerciseRecord record;
        record.started = start + std::int64_t(n) * (365 * 86400 / 1100);
        record.kind = kinds[std::size_t(n) % kinds.size()];
        record.seconds = 300;
        for (int k = 0; k < 134; ++k) {
            const GbkString &character = characters[std::min(drawn(random), characters.size() - 1)];
            const int miss = random() % 10 == 0 ? 1 : 0;
            auto same = std::find_if(record.characters.begin(), record.characters.end(),
                                     [&](const CharacterTally &t) { return t.character == character; });
            if (same == record.characters.end())
                record.characters.push_back({character, 1, miss});
            else
                ++same->attempts, same->errors += miss;
            if (miss) { // typed as another character, as often one near it in use as not
                const GbkString &typed = characters[std::min(drawn(random), characters.size() - 1)];
                auto pair = std::find_if(record.mistakes.begin(), record.mistakes.end(), [&](const MistakeTally &m) {
                    return m.expected == character && m.typed == typed;
                });
                if (pair == record.mistakes.end())
                    record.mistakes.push_back({character, typed, 1});
                else
                    ++pair->times;
            }
            record.total += 1;
            record.wrong += miss;
        }
        record.right = record.total - record.wrong;
        record.speed = 20 + n * 60 / (1100 * years);
        store.exercises.add(record);
    }
    FinishedExercise reviews;
    reviews.track = "chinese";
    for (std::size_t i = 0; i < characters.size(); ++i) {
        MemoryState state = reviewed({}, i % 10 != 0, i % 10 == 0, today - 30);
        state.due = today - 1 + std::int64_t(i % 31);
        reviews.memories[characters[i]] = state;
    }
    store.keep(reviews);
}

} // namespace tavi
