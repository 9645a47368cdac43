// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The items' memory states in the history file, written as part of a change: after each
// exercise, and once by the version ladder from an older history's exercises. Included by
// the history's sources only.

#include "history/sqlite.h"
#include "review/reviewbook.h"

#include <string>

namespace tavi {

// These states of a track's items, each in place of what it was.
void writeMemoryStates(HistoryChange &change, const std::string &track, const MemoryStates &states);

// The memory states of a history kept before them, made from its exercises in the order
// they were kept, day by day: each character reviewed at its exercise's pace (recalled
// when none of its tries missed and the pace met its path's target). The items that join
// are those missed, and those the paths' records count as learned now.
void rebuildMemoryStates(HistoryChange &change);

} // namespace tavi
