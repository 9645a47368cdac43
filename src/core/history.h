#pragma once
// What the history keeps of a finished exercise, made from its keystroke log, and what is
// drawn from many of them: the characters mistyped most, the weak-character lesson, the
// CSV export.

#include "exercise.h"

#include <cstdint>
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
    bool operator==(const ExerciseRecord &) const = default;
};

// The tallies of a keystroke log; a character typed past the end of its line (nothing
// expected) is not one.
void tallyLog(const std::vector<Keystroke> &log, ExerciseRecord &record);

// The characters mistyped in a log, most often first (ties: the first mistyped first),
// at most `limit` of them.
std::vector<GbkString> mostMistyped(const std::vector<Keystroke> &log, std::size_t limit);

// The characters of a summed history ordered by how often they were missed (then by error
// rate), those never missed left out, at most `limit`.
std::vector<CharacterTally> worstCharacters(std::vector<CharacterTally> tallies, std::size_t limit);

// A lesson of the characters missed most: the weakest (by smoothed error rate) up to 20,
// each repeated in proportion to its rate (3 to 9 times), interleaved so that no character
// follows itself, and the whole repeated to fill at least a page of 198 characters. Only
// double-byte characters take part. Empty when nothing was ever missed.
GbkString weakCharacterLesson(const std::vector<CharacterTally> &tallies);

// The exercises as CSV (UTF-8, a header line, local date and time).
std::string historyCsv(const std::vector<ExerciseRecord> &exercises);

} // namespace tavi
