// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The US keyboard as a typist's hands see it: every key's place, the finger that types it,
// the home keys, and the key (and Shift) that types each printable character. And what a
// keystroke log says of each key: how often it was asked for, missed, and how long it took,
// and which key was pressed instead; for Chinese, the keys of the codes that went wrong.

#include "history/keysums.h"
#include "history/records.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavi {

enum class Finger { LeftPinky, LeftRing, LeftMiddle, LeftIndex, RightIndex, RightMiddle, RightRing, RightPinky, Thumb };

// "左手食指" and the like.
const char *fingerName(Finger finger);
inline bool isLeftHand(Finger finger)
{
    return finger <= Finger::LeftIndex;
}

struct KeyPlace {
    std::string name; // its cap: "A", "1", ";", "Shift", "Space" …; both Shifts are "Shift"
    char plain = 0;   // what it types alone (0: a key that types no character)
    char shifted = 0; // with Shift
    int row = 0;      // 0: the number row … 4: the space bar's
    double x = 0;     // from the left edge, in key widths
    double width = 1; // in key widths
    Finger finger = Finger::LeftPinky;
    bool home = false; // where the finger rests (A S D F J K L ;)
};

// Every key, row by row from the top, left to right; 15 key widths across.
const std::vector<KeyPlace> &usKeyboard();
inline constexpr double kKeyboardWidth = 15;
inline constexpr int kKeyboardRows = 5;

// Places in usKeyboard() of the keys named so (the left Shift is the first "Shift").
int keyIndex(std::string_view name);
inline constexpr std::string_view kLeftShift = "Shift";
int rightShiftIndex();
int backspaceIndex();

// How to type a character: its key, and the Shift to hold with it (the other hand's), if any.
struct KeyStroke {
    int key = -1;
    int shift = -1; // -1: none
    bool operator==(const KeyStroke &) const = default;
};
std::optional<KeyStroke> strokeFor(char character);

// What a log says of the keys, each named by its cap.
struct KeyTally {
    int asked = 0;  // times the key was wanted
    int errors = 0; // times it was missed
    double ms = 0;  // the timed typings' time, summed
    int timed = 0;
    double errorRate() const { return asked > 0 ? static_cast<double>(errors) / asked : 0; }
    double meanMs() const { return timed > 0 ? ms / timed : 0; }
    bool operator==(const KeyTally &) const = default;
};
struct KeyMiss {
    std::string wanted;  // the key's cap
    std::string pressed; // the cap of the key pressed instead
    int times = 0;
    bool operator==(const KeyMiss &) const = default;
};
struct KeyReport {
    std::map<std::string, KeyTally> keys;
    std::vector<KeyMiss> misses; // most frequent first (ties: the first missed first)
};

// English: each judged character is its key (a capital also asks for Shift, which is not
// counted); a wrong one is a miss of its key, pressed instead the key of what was typed.
KeyReport englishKeyReport(const std::vector<Keystroke> &log);

// Chinese: each judged character asks for the keys of its code; a wrong one is compared
// with what was typed, code with code, and the first letter that differs is the key that
// went wrong (pressed instead: the other code's letter there, or Space where that code had
// ended). `codeOf` gives a character's full code ("" where there is none).
KeyReport codeKeyReport(const std::vector<Keystroke> &log, const std::function<std::string(const GbkString &)> &codeOf);

// The same over a history: each character's tries and misses, and each way it was mistyped.
KeyReport englishKeyReport(const std::vector<CharacterTally> &tallies, const std::vector<MistakeTally> &mistakes);
KeyReport codeKeyReport(const std::vector<CharacterTally> &tallies, const std::vector<MistakeTally> &mistakes,
                        const std::function<std::string(const GbkString &)> &codeOf);

// A report as the history sums it (the times left out), and back: the misses most frequent
// first, ties in the order the sums first had them.
KeySums sumsOf(const KeyReport &report);
KeyReport reportOf(const KeySums &sums);

} // namespace tavi
