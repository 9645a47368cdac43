// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The finished exercises in the history file, with what was asked and missed in each,
// and what is read back of them: the chart, the totals, the sums per character.

#include "history/file.h"
#include "history/records.h"
#include "review/memory.h"

#include <optional>
#include <string>
#include <vector>

namespace tavi {

class ExerciseStore {
  public:
    explicit ExerciseStore(HistoryFile &file) : file_(file) {}

    // One exercise, whole or not at all, on the local day it started (none: by this
    // machine's clock now).
    Saved add(const ExerciseRecord &record, std::string *error = nullptr);
    void add(HistoryChange &change, const ExerciseRecord &record, std::optional<Day> day = std::nullopt);

    // Every exercise, in the order it was kept, without its tallies.
    Read<std::vector<ExerciseRecord>> all() const;
    // The speed and accuracy of every exercise of `kind`, in the order they happened.
    Read<std::vector<ProgressRecord>> progress(const std::string &kind) const;
    // The time practised and the days practised on, over every kind.
    Read<PracticeTotals> practice() const;
    // The tallies of the exercises of these kinds, summed per character, in the order the
    // characters first came.
    Read<std::vector<CharacterTally>> characters(const std::vector<std::string> &kinds) const;
    // Every way a character of this kind was mistyped, summed, in the order first kept.
    Read<std::vector<MistakeTally>> mistakes(const std::string &kind) const;

  private:
    HistoryFile &file_;
};

} // namespace tavi
