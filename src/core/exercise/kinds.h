// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every kind of exercise, and what sets each apart: its name in the history, in the
// windows and the CSV, what its speed counts, whether it is Chinese, what its report and
// figures show, and whose items' records its typing moves.

#include "exercise/typingfigures.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace tavi {

enum class ExerciseKind {
    ChineseDrill,
    ChineseTest,
    English,
    Words,
    Radicals,
    WeakCharacters,
    LoadedText,
    LoadedEnglish
};

struct ExerciseKindFacts {
    ExerciseKind kind;
    const char *id;            // in the history ("chinese"); never changes
    const char *name;          // as the history window and the CSV name it (UTF-8)
    const char *unit;          // what its speed counts (UTF-8)
    const char *unitColumn;    // what the first column of its mistakes holds (UTF-8)
    const char *mistakesTitle; // the report's list of mistakes (UTF-8)
    FigureSet figures;         // the figures of its keys its report and status show
    const char *track;         // the items' records its typing moves; "" for none
    bool chinese() const { return figures == FigureSet::Chinese; }
};

// A text of the learner's own practised in segments, Chinese or English.
inline bool isLoadedText(ExerciseKind kind)
{
    return kind == ExerciseKind::LoadedText || kind == ExerciseKind::LoadedEnglish;
}

// In the order the history window lists them.
const std::array<ExerciseKindFacts, 8> &exerciseKinds();
const ExerciseKindFacts &factsOf(ExerciseKind kind);
// The kind kept under `id` in the history; null for none of ours.
const ExerciseKindFacts *kindWithId(std::string_view id);
// The ids of the Chinese kinds, whose characters the weak-character drill draws from.
std::vector<std::string> chineseKindIds();

} // namespace tavi
