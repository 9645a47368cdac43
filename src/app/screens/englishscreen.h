// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The English page: two rows of a finger drill or an article, judged letter by letter,
// over the keyboard picture.

#include "typingscreen.h"
#include "widgets/keyboardview.h"

namespace tavi {

class EnglishScreen : public TypingScreen {
    Q_OBJECT
  public:
    EnglishScreen(std::function<qint64()> now, QWidget *parent);

    // English lines and rows: a face whose l and 1 differ, in the cells of the Chinese ones.
    static QFont englishFont();

  protected:
    void rowEntered(int row) override { showNextKey(row); }
    void rowJudged(int row) override { showNextKey(row); }

  private:
    // The key of the character at the row's caret lit in its finger's colour, with the
    // other hand's Shift where it needs one, and Backspace while the character before the
    // caret is wrong; the finger named in the status bar.
    void showNextKey(int row);

    KeyboardView *keyboard_;
};

} // namespace tavi
