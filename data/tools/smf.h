// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tunes written in a small text notation, and the Standard MIDI Files made of them.
//
// Notation, one directive or line of notes per line; a word that begins with '#' starts a
// comment:
//   tempo 96                quarter notes per minute
//   repeat 2                the whole tune is played this many times
//   voice 0 64              a new voice: General MIDI program, key velocity
//   E4 F#4:0.5 Bb3:2 R:1    notes (name, accidental, octave) or R for a rest, each with its
//   C3+E3+G3:2 |            length in quarter notes after ':' (1 when left out); '+' makes a
//                           chord; '|' marks a bar and means nothing

#include <string>
#include <vector>

namespace tavi::data {

struct Chord {
    std::vector<int> pitches; // MIDI key numbers; empty for a rest
    double beats = 1;
};

struct Voice {
    int program = 0;
    int velocity = 64;
    std::vector<Chord> chords;
};

struct Tune {
    int tempo = 100;
    int repeat = 1;
    std::vector<Voice> voices;
};

Tune parseTune(const std::string &notation); // throws std::invalid_argument on a bad token
std::string standardMidiFile(const Tune &tune);

} // namespace tavi::data
