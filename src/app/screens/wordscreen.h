// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The word drill's screen: the word and its meaning, the box the word is typed in, the
// mark of the last answer, and the buttons to the entry before and after.

#include "exercise/worddrill.h"
#include "exercisescreen.h"
#include "widgets/rowedit.h"

namespace tavi {

class WordScreen : public ExerciseScreen {
    Q_OBJECT
  public:
    WordScreen(std::function<qint64()> now, QWidget *parent);

    void start(WordDrill &drill);
    void release() override;

  private:
    void keyDown(int key);
    void keyUp(int key);
    void previousEntry();
    void nextEntry();
    void showEntry(); // the drill's entry on screen, the box empty

    WordDrill *drill_ = nullptr;
    std::array<EmbossedPair, 2> lines_{}; // the word, the meaning
    RowEdit *answer_;
    GbkLabel *mark_; // √ or ×
};

} // namespace tavi
