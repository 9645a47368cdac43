// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The keyboard of a kind of exercise over the learner's whole history: read from the sums
// the history keeps, or, the first time, made from every character's tries and mistypings
// and kept as the sums from then on.

#include "history/history.h"
#include "keyboard/keyboard.h"

namespace tavi {

// `chinese`: the keys of the Wubi codes (`codeOf` gives a character's full code), else the
// keys themselves. A history that cannot be written has its report made each time.
Read<KeyReport> historyKeyReport(History &store, const std::string &kind, bool chinese,
                                 const std::function<std::string(const GbkString &)> &codeOf);

// What a kept exercise adds to its kind's sums, from its own tallies and mistypings.
KeySums exerciseKeySums(const ExerciseRecord &exercise, bool chinese,
                        const std::function<std::string(const GbkString &)> &codeOf);

} // namespace tavi
