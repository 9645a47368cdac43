// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The items' memory states in the history file, by the track of typing they belong to, and
// the days practised, as the calendar shows them.

#include "history/file.h"
#include "review/reviewbook.h"

#include <map>
#include <string>
#include <vector>

namespace tavi {

// What was practised of one kind on one local day.
struct DayPractice {
    Day day = 0;
    std::string kind;
    long long seconds = 0;
    int exercises = 0;
    bool operator==(const DayPractice &) const = default;
};

class ReviewStore {
  public:
    explicit ReviewStore(HistoryFile &file) : file_(file) {}

    // The memory states of a track's items (an older history has them made once from its
    // exercises when it is first opened to be written).
    Read<MemoryStates> states(const std::string &track) const;
    // Every day from `first` on with an exercise, by kind, in the order of the days.
    Read<std::vector<DayPractice>> days(Day first) const;

  private:
    HistoryFile &file_;
};

} // namespace tavi
