// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The items' rows of the history file, written as part of a change: by the paths' store
// after each exercise, and once by the version ladder from an older history's exercises.
// Included by the history's sources only.

#include "history/itemrecords.h"
#include "history/sqlite.h"

#include <string>

namespace tavi {

// The records of a track's items, each in place of what it was.
void writeItemRecords(HistoryChange &change, const std::string &track, const ItemRecords &items);

// The items' records of a history kept before the paths, made from its exercises in the
// order they were kept: each character taken at its exercise's pace.
void rebuildItemRecords(HistoryChange &change);

} // namespace tavi
