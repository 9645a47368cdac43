// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The key caps under the code hint: one cap for each letter of the code to type, then the
// key that commits it (the Space, or the selection key of a code the input method offers
// after something else), and which of them to press next as the input method composes.
//
// How far a code has come is told differently by the two input methods: fcitx5 shows the
// code's letters as its composing text, ibus shows its first candidate there instead, so
// with ibus only the keys the row saw released say which letters are in.

#include "wubi/codehint.h"

#include <string>
#include <string_view>
#include <vector>

namespace tavi {

struct CodeCaps {
    std::string code;  // the letters on the caps, lower case ("rqyy"); "" shows none
    int next = -1;     // the cap to press next: a letter's place, code.size() the commit key; -1 none
    char commit = ' '; // the key after the letters: the Space, or a selection key ('2' to '9')
    bool operator==(const CodeCaps &) const = default;
};

// What the input method is composing now.
struct Composition {
    bool any = false;         // something is composing
    std::string letters;      // the code's letters where the composing text shows them, else ""
    std::string lettersTyped; // the letters of the code under way, as its keys' releases name them
    // The letters in: those the composing text shows, else those the keys typed.
    const std::string &in() const { return letters.empty() ? lettersTyped : letters; }
};

// The code's letters a composing text shows ("kh"), or "" where it shows something else (a
// candidate). `composing` is UTF-8.
std::string codeLettersShown(std::string_view composing);

// The caps for a character whose codes are `codes`: the one its hint leads with first, then
// the others the learner may type for it (see CodeHint::codes). The caps show the first of
// them the composition fits, one that begins with the letters in. When none fits, the learner is typing something else:
// the first code, nothing lit.
CodeCaps capsFor(const std::vector<CodeToType> &codes, const Composition &composition);

} // namespace tavi
