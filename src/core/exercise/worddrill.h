// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The word drill: one entry of a word list at a time ("word*meaning"), the word typed and
// judged whole.

#include "exercise/exercise.h"
#include "text/textstore.h"

namespace tavi {

class WordDrill : public Exercise {
  public:
    // Starts at entry `start` (0-based) of the list.
    WordDrill(TextStore list, int start, std::int64_t startMs);

    const GbkString &word() const { return word_; }
    const GbkString &meaning() const { return meaning_; }
    // "√" or "×" for the last answer, empty until one is given or once typing goes on.
    const GbkString &mark() const { return mark_; }
    int entryCount() const { return list_.lineCount(); }
    int position() const { return position_; }

    void clearMark() { mark_.clear(); }
    // The answer given with Enter: judged against the word, then the next entry.
    void answer(const GbkString &typed, std::int64_t nowMs);
    void previous(); // before the first entry comes the last
    void next();

  private:
    // The entry at the position (past the end: the first). A line that is no entry
    // leaves the last one shown.
    void showEntry();

    TextStore list_;
    int position_ = 0;
    GbkString word_;
    GbkString meaning_;
    GbkString mark_;
};

} // namespace tavi
