// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the history keeps of a finished exercise, made from its keystroke log, and what is
// drawn from many of them: the characters mistyped most, the weak-character lesson, the
// CSV export.

#include "exercise/exercise.h"
#include "exercise/typingfigures.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tavi {

// How often one character (an English key, a word, a radical) was asked for, and missed.
struct CharacterTally {
    GbkString character;
    int attempts = 0;
    int errors = 0;
    bool operator==(const CharacterTally &) const = default;
};

// One way a character was mistyped.
struct MistakeTally {
    GbkString expected;
    GbkString typed;
    int times = 0;
    bool operator==(const MistakeTally &) const = default;
};

struct ExerciseRecord {
    std::int64_t started = 0; // seconds since the epoch
    std::string kind;         // "chinese", "test", "english", "words", "radicals", "weak"
    std::string lesson;       // the lesson's file name; empty for the radical and weak drills
    long long seconds = 0;    // as the clock showed at the end
    int total = 0;
    int right = 0;
    int wrong = 0;
    int speed = 0;
    std::vector<CharacterTally> characters; // in the order first asked for
    std::vector<MistakeTally> mistakes;
    std::optional<KeyRecord> keys; // none for an exercise kept before keys were counted
    bool operator==(const ExerciseRecord &) const = default;
};

// One exercise as the chart of its kind shows it.
struct ProgressRecord {
    std::int64_t started = 0;
    int speed = 0; // the report's 成绩
    int right = 0;
    int total = 0;
    std::optional<KeyRecord> keys;
    long long seconds = 0; // as the clock showed at the end
    bool operator==(const ProgressRecord &) const = default;
};

// What the learner has put in over every kind.
struct PracticeTotals {
    long long seconds = 0;
    int days = 0; // days of the local calendar with at least one exercise
};

// 速度 of a kept exercise: its units a minute from its first key, or over its seconds where
// it was kept before keys were counted.
double speedOf(const ExerciseRecord &record);
double speedOf(const ProgressRecord &record);

// The tallies of a keystroke log; a character typed past the end of its line (nothing
// expected) is not one.
void tallyLog(const std::vector<Keystroke> &log, ExerciseRecord &record);

// The characters mistyped in a log, most often first (ties: the first mistyped first),
// at most `limit` of them.
std::vector<GbkString> mostMistyped(const std::vector<Keystroke> &log, std::size_t limit);

// How surely a character is missed: the lower bound of the 95% (Wilson) interval of its
// error rate. One miss in one try says little (0.21); 26 in 400 says more (0.045).
double errorRateLowerBound(const CharacterTally &t);
double errorRateLowerBound(double errors, double attempts);
// Asked for this often, a character's rate is taken before those of the rarer ones.
inline constexpr int kEnoughAttempts = 5;

// The characters of a summed history, weakest first, those never missed left out, at
// most `limit`: those asked for at least kEnoughAttempts times by the lower bound of their
// error rate, then the rarer ones the same way (ties: more misses first). The history
// window lists them in this order and the weak-character drill takes them from it.
std::vector<CharacterTally> weakestCharacters(std::vector<CharacterTally> tallies, std::size_t limit);

// A lesson of the weakest characters (as weakestCharacters ranks them, up to 20, only
// double-byte ones), each repeated in proportion to its smoothed error rate (3 to 9 times
// a round, never more than all the others together), laid out so that no character
// follows itself (unless it is the only one), and long enough to fill a page of 198
// characters. Empty when nothing was ever missed.
GbkString weakCharacterLesson(const std::vector<CharacterTally> &tallies);

// The exercises as CSV (UTF-8, a header line, local date and time), their kinds and
// lessons as they stand in the records (the window names them before it exports), and the
// figures of their keys where they have them (理论码长 where a text was typed).
std::string historyCsv(const std::vector<ExerciseRecord> &exercises);

// Every character of each kind with how often it was asked for and missed, as CSV (UTF-8,
// a header line; the kinds named as given, in their order).
std::string mistakesCsv(const std::vector<std::pair<std::string, std::vector<CharacterTally>>> &byKind);

} // namespace tavi
