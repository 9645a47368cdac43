// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A typing exercise: a text cut into pages of model lines, each line typed in a row of
// its own. The rows are judged as they change (the red overlay and the log) and counted as
// they are left, each by its latest text only.

#include "exercise/exercise.h"

#include <array>
#include <functional>
#include <string_view>
#include <vector>

namespace tavi {

struct PageShape {
    int rows = 6;
    int unitBytes = 2;       // 2: Chinese characters, 1: English letters
    int lineLength = 66;     // bytes of a model line
    bool oddStarts = true;   // Chinese lines begin on odd bytes, so never inside a character
    bool once = false;       // the text is typed once: past its end the lines are empty
    bool wholeWords = false; // a text of words: lines end at a word's end (see cutWords)
};

class TypingPage : public Exercise {
  public:
    // The first page starts at byte `start` (0: the beginning of the text).
    TypingPage(GbkString text, PageShape shape, int start, std::int64_t startMs);

    // A start drawn in the first half of the text, on an odd byte; `below(n)` draws from
    // 0 to n - 1.
    static int randomStart(std::string_view text, const std::function<int(int)> &below);

    const PageShape &shape() const { return shape_; }
    // Rows are numbered from 1.
    const GbkString &line(int row) const { return rows_.at(index(row)).line; }
    const GbkString &overlay(int row) const { return rows_.at(index(row)).overlay; }
    int activeRow() const { return activeRow_; }
    // The line after the row's: the next row's, or the first of the next page.
    GbkString lineAfter(int row) const;
    // A text typed once ends with this row's line.
    bool endsWith(int row) const;

    // The next lines of the text; what the rows held is not counted.
    void nextPage();
    void enterRow(int row) { activeRow_ = row; }
    // The row holds `typed` now. From the first unit that differs from the row's text at
    // its last judgement on, every unit is judged at its place for the overlay (a right
    // one adds the blank, a wrong one the line's unit, one past the line's end nothing);
    // only the units that were put in or replaced are logged, so a correction in the
    // middle of a row is logged where it was made and the units it shifted are not logged
    // again. The overlay never runs past the typed text.
    void judge(int row, std::string_view typed, std::int64_t nowMs);
    bool isFull(int row, std::string_view typed) const { return byteLength(typed) >= byteLength(line(row)); }
    // The row is left (or the exercise ends in it): it counts by `typed`, in place of what
    // it counted before. Returns the text the row keeps: no longer than its line.
    GbkString count(int row, std::string_view typed);
    // The model lines as far as their rows counted, page after page.
    GbkString typedModelText() const override;

  private:
    struct Row {
        GbkString line;
        int start = -1; // the place of the line's first unit in the text
        GbkString overlay;
        GbkString judged;     // the row's text when it was last judged
        int countedBytes = 0; // of its line, when it was last counted
    };
    std::size_t index(int row) const { return static_cast<std::size_t>(row - 1); }
    GbkString cutNext(int &position) const; // the line at `position`, as the shape cuts lines

    GbkString text_;
    PageShape shape_;
    int position_ = 0; // where the next line starts
    std::vector<Row> rows_;
    RowTally tally_;
    GbkString typedBefore_;  // typedModelText() of the pages before this one
    bool textEnded_ = false; // a text typed once has been cut to its end
    int activeRow_ = 1;
};

} // namespace tavi
