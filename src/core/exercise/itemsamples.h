// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The items typed in a keystroke log, each with the time it took: what the items' records
// of the learning path and the slowest keys of a report are made from.

#include "exercise/exercise.h"

#include <cstdint>
#include <vector>

namespace tavi {

// A gap over this long is a pause, not the time an item took.
inline constexpr std::int64_t kPauseMs = 5000;

// One typing of an item in an exercise.
struct ItemSample {
    GbkString item;
    // From the units judged before it (units judged together share that time); -1: not
    // timed (the first, or after a pause).
    std::int64_t ms = -1;
    bool right = false;
    bool operator==(const ItemSample &) const = default;
};

// The items typed in a keystroke log, in order. Without `laid`, each logged unit is an item.
// With it (the items of the text, in order, as a drill laid them out), a unit belongs to the
// item laid at its place, and the units typed one after another in the same item make one
// typing of it: its time is theirs summed, and it is right when all of them were.
std::vector<ItemSample> itemSamples(const std::vector<Keystroke> &log, const std::vector<GbkString> &laid = {});

} // namespace tavi
