// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Judging what is typed in a row against its model line, in units of `unitBytes` bytes
// (2 for Chinese, 1 for English).

#include "text/gbk.h"

#include <array>
#include <vector>

namespace tavi {

// The full-width blank a right unit leaves in the overlay.
inline constexpr std::string_view kRightMark = "\xA1\xA1";

// One unit of a row judged against the model's unit at its place; `expected` is empty
// past the model's end.
struct JudgedUnit {
    GbkString expected;
    GbkString typed;
    bool right = false;
};

// The units of `typed` from byte `from` (0-based, a unit boundary) on, each judged at its
// own place.
std::vector<JudgedUnit> judgeUnits(std::string_view typed, std::string_view model, int from, int unitBytes);

// The overlay's text for one judged unit: a blank where it is right, the model's unit
// where it is wrong, nothing past the model's end.
GbkString overlayOf(const JudgedUnit &unit, int unitBytes);

// Where a row's text changed between two judgements, in units from its start: the units
// before `from` are the same, and `putIn` units from there on were typed, pasted or
// committed in place of what was there (the rest only moved, or stayed). A change that
// could have been made in more than one place is taken as made as late as it could be.
struct RowChange {
    int from = 0;
    int putIn = 0;
    bool operator==(const RowChange &) const = default;
};
RowChange changedUnits(std::string_view before, std::string_view after, int unitBytes);

struct Counts {
    int right = 0;
    int wrong = 0;
    bool operator==(const Counts &) const = default;
};

// The units of a row from its first byte: each typed unit equal to the model's there is
// right, every other one wrong (also past the model's end).
Counts countRow(std::string_view typed, std::string_view model, int unitBytes = 2);

// What each row of the page has added to the exercise's counts, so that a row left more
// than once counts by its latest text only.
class RowTally {
  public:
    // The change to the exercise's counts when `row` (1 to 6) is counted anew.
    Counts recount(int row, const Counts &now);
    void newPage() { counted_ = {}; }

  private:
    std::array<Counts, 6> counted_{};
};

} // namespace tavi
