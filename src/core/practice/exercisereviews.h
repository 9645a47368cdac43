// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What an exercise's typings do to the memory states of their track's items: each item's
// first typing reviews it, and an item joins the reviews once learned or missed.

#include "history/itemrecords.h"
#include "review/reviewbook.h"

#include <vector>

namespace tavi {

// The states changed. `records`: the track's item records after the exercise (who is
// learned now); `targetMs`: the time an item of its path is meant to take.
MemoryStates reviewTypings(MemoryStates &states, const std::vector<ItemSample> &samples, const ItemRecords &records,
                           double targetMs, Day day);

} // namespace tavi
