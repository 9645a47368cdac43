#pragma once
// The word drill's screen: the word and its meaning, the box the word is typed in, the
// mark of the last answer, and the buttons to the entry before and after.

#include "exercisescreen.h"
#include "widgets/rowedit.h"
#include "worddrill.h"

namespace tavi {

class WordScreen : public ExerciseScreen {
    Q_OBJECT
  public:
    WordScreen(std::function<qint64()> now, QWidget *parent);

    void start(WordDrill &drill);
    void release() override { drill_ = nullptr; }

  private:
    void bdcputKeyDown(int key);
    void bdcputKeyUp(int key);
    void ToolButton13Click(); // previous
    void ToolButton14Click(); // next
    void areyouok();          // the drill's entry on screen, the box empty

    WordDrill *drill_ = nullptr;
    std::array<EmbossedPair, 2> lines_{}; // the word, the meaning
    RowEdit *bdcput;
    GbkLabel *bdcpd; // √ or ×
};

} // namespace tavi
