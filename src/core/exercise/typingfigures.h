// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The figures Wubi typists compare, from the counts of the learner's keys: one definition
// each, here and in the help page.

#include "exercise/keycounter.h"
#include "text/gbk.h"

#include <string_view>
#include <vector>

namespace tavi {

// The figures of the report and the history, from the counts.
struct TypingFigures {
    int keys = 0;
    double keysPerSecond = 0;      // 击键: keys over the seconds from the first key to the last judged character
    double keysPerCharacter = 0;   // 码长: keys over the characters committed to the rows
    double fewestPerCharacter = 0; // 理论码长: the fewest keys for the text typed, over its characters
    int imeBackspaces = 0;         // 退格
    int takenBack = 0;             // 回改, in characters
    int reselections = 0;          // 选重
    double wordShare = 0;          // 打词率: characters typed by phrase codes (one code giving two or
                                   // more characters), over all committed
    // 键准: (keys − wasted keys) / keys. Wasted are 退格 (a Backspace inside a code; the
    // letter it removes is not), every key of an abandoned code (the Escape too), the keys
    // that typed characters later taken back (a commit's keys shared over its characters),
    // and the keys in the row that took them back.
    double keyAccuracy = 1;
};

// What the keys of an exercise came to, as the history keeps it.
struct KeyRecord {
    int keys = 0;
    std::int64_t keyMs = 0; // from the first key to the last judged character
    int committed = 0;
    int fewestKeys = 0;     // for the text typed, with the program's tables
    int textCharacters = 0; // of that text
    int imeBackspaces = 0;
    int takenBack = 0;
    int reselections = 0;
    int wordCharacters = 0;
    int wastedKeys = 0;
    bool operator==(const KeyRecord &) const = default;
};

// `lastJudgedMs`: when the last character was judged, in the counter's clock (below 0:
// none was); `fewestKeys` / `textCharacters`: the fewest keys for the text typed, and its
// length.
KeyRecord keyRecord(const KeyCounts &counts, std::int64_t lastJudgedMs, int fewestKeys, int textCharacters);

TypingFigures typingFigures(const KeyRecord &record);

// Which figures an exercise shows: a Chinese page all of them, English practice its keys,
// 击键 and 回改, the word and radical drills their keys and 击键.
enum class FigureSet { Keys, English, Chinese };

struct ShownFigure {
    const char *id;    // the figure's role: keys, keysPerSecond, …
    GbkString name;    // 击键, 码长, …
    GbkString value;   // as shown: "3.52", "96.4%"
    GbkString meaning; // what it is, for a screen reader and a tooltip
};

// A figure with `places` decimals, with a point whatever the locale: as the report, the
// status bar and the CSV print it.
std::string decimals(double value, int places);

// The figures of a report's second line, in their order, 速度 (`speed`, in `unit`s a
// minute, UTF-8) beside 击键; 选重 and 打词率 only where not zero.
std::vector<ShownFigure> shownFigures(const TypingFigures &figures, FigureSet set, double speed, std::string_view unit);

// The status bar's figures while typing: 速度 and 击键, and 码长 on a Chinese page.
GbkString runningFigures(const TypingFigures &figures, FigureSet set, double speed);

} // namespace tavi
