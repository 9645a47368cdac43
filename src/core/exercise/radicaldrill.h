// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The radical drill: rows of 27 radicals drawn at random, each answered with the letter of
// its key. A right answer leaves the radical under its place, a wrong one a cross.

#include "exercise/exercise.h"
#include "exercise/random.h"
#include "wubi/radicals.h"

namespace tavi {

inline constexpr std::string_view kRadicalCross = "\xA1\xC1"; // ×
inline constexpr int kRadicalRowLength = 27;

// A row of 27 radicals drawn at random, independently, from the whole table.
GbkString drawRadicalRow(const RadicalTable &table, Random &random);

// The places answered in a row: a mark equal to the radical above it is right, any other
// (the cross) wrong.
Counts countRadicalMarks(std::string_view marks, std::string_view row);

class RadicalDrill : public Exercise {
  public:
    // `table` and `random` outlive the drill.
    RadicalDrill(const RadicalTable &table, Random &random, std::int64_t startMs);
    // A drill of these rows only: it is done once the last is answered.
    RadicalDrill(const RadicalTable &table, std::vector<GbkString> rows, std::int64_t startMs);

    const GbkString &row() const { return row_; }
    // The answers of the row so far, one radical or cross a place.
    const GbkString &marks() const { return marks_; }
    // The radical to answer now and its key's rhyme.
    GbkString radical() const { return substring(row_, byteLength(marks_) + 1, 2); }
    GbkString hint() const;

    // An answer to the current radical, logged as the radical and the keys typed. The
    // answer to a row's last place counts the row and draws the next.
    void answer(const GbkString &typed, std::int64_t nowMs);
    void back();     // the last answer of the row taken back
    void newRow();   // a fresh row; the answers of this one are dropped uncounted
    void countRow(); // the row's answers so far counted (the drill ends)
    // Every row of a drill of set rows is answered.
    bool done() const { return done_; }

  private:
    const RadicalTable &table_;
    Random *random_ = nullptr;
    std::vector<GbkString> rows_; // the set rows still to come, last first
    bool done_ = false;
    GbkString row_;
    GbkString marks_;
};

} // namespace tavi
