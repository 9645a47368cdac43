// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The versions of the history file: the one this program writes, and which of the later
// versions' tables a file has.

namespace tavi {

// The version of the file this program writes. 1: the exercises.
// 2: each exercise keeps what its keys came to (columns added to version 1's exercises,
// empty in the rows kept before). 3: the texts practised in segments, and their segments.
// 4: the learning paths: every item's record, where each path stands, and its drills.
// 5: reviews across days: each exercise's local day, and every item's memory state; and
// the keyboard view's sums per key.
inline constexpr int kHistorySchemaVersion = 5;

// Which of the later versions' tables a file has.
struct HistoryTables {
    bool totals = false;        // the sums per character
    bool keys = false;          // the exercises' key columns
    bool texts = false;         // the texts practised in segments
    bool paths = false;         // the learning paths
    bool reviews = false;       // the exercises' days and the items' memory states
    bool mistakeTotals = false; // the sums per mistake (kept by a trigger, in any version)
    bool keySums = false;       // the keyboard view's sums
};

} // namespace tavi
