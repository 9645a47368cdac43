// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A drill of exactly the items the learner chose: typed into a box, picked from the path or
// the weak list, or one of the ready-made sets (a radical zone, a short-code level, the
// slowest, the most missed).

#include "history/itemrecords.h"
#include "text/gbk.h"
#include "wubi/radicals.h"

#include <functional>
#include <string>
#include <vector>

namespace tavi {

struct ChosenSet {
    std::string track;            // "chinese", "radicals" or "english"
    std::vector<GbkString> items; // each once, in the order chosen
    std::string name;             // what the lesson says it is (UTF-8): "选定：的 了 在"
    bool operator==(const ChosenSet &) const = default;
};

// What a box's text asks for (GBK), each item once: letters of the Chinese side are keys,
// drilled as their radicals; double-byte characters that are all radicals are drilled as
// radicals, others as characters. On the English side, the small letters. Empty when the
// text names nothing to drill.
ChosenSet chosenFromText(const GbkString &text, bool english, const RadicalTable &radicals);

// Items picked one by one (on the path's grid, from the weak list), of a track: `what` names
// them ("选定", "易错的").
ChosenSet pickedItems(const std::string &track, std::vector<GbkString> items, const std::string &what);

// The radicals of a zone of the keyboard (1 横区 GFDSA … 5 折区 NBVCX), in key order.
ChosenSet radicalZone(int zone, const RadicalTable &radicals);
// The `count` slowest items of the records (never-timed ones left out), slowest first.
ChosenSet slowestItems(const ItemRecords &records, const std::string &track, int count);
// The `count` items missed most, with their misses; the most first.
ChosenSet mostMissed(const std::vector<CharacterTally> &tallies, const std::string &track, int count);

// Items laid out for a drill of `units` units (each item as long as its text): round after
// round of every item once, each round shuffled, and never the same item twice running
// (unless it is the only one). At least one round.
std::vector<GbkString> chosenDrill(const std::vector<GbkString> &items, int units,
                                   const std::function<int(int)> &below);

} // namespace tavi
