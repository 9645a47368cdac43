// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The radical drill's screen: a row of radicals, the answers under it ending in an arrow
// at the place asked now, the rhyme of that radical's key, and the key map. After a wrong
// answer the right key lights up with its radicals for a moment; the key of the radical
// asked can also be lit before the answer, for a first acquaintance.

#include "exercise/radicaldrill.h"
#include "exercisescreen.h"
#include "widgets/keyboardview.h"
#include "widgets/rowedit.h"

#include <QTimer>

namespace tavi {

class RadicalScreen : public ExerciseScreen {
    Q_OBJECT
  public:
    RadicalScreen(const RadicalTable &table, std::function<qint64()> now, QWidget *parent);

    void start(RadicalDrill &drill);
    void countLast() override { countRow(); }
    void release() override;

  private:
    void keyDown(int key);
    void keyUp(int key);
    void countRow(); // the answers of the row counted
    void newRow();
    void showDrill();       // the drill's row, answers and hint on screen
    int keyOfAsked() const; // the key of the radical asked now, in usKeyboard(); -1: none
    void showKeys();        // the key map's lights: the key just missed, or the one asked

    const RadicalTable &table_;
    RadicalDrill *drill_ = nullptr;
    EmbossedPair row_{};  // the radicals
    EmbossedPair hint_{}; // the key and its rhyme
    GbkLabel *marks_;     // the answers and the arrow
    RowEdit *keys_;       // takes the keys, out of sight
    KeyboardView *keyMap_;
    int missedKey_ = -1; // lit for a moment after a wrong answer
    QTimer *missShown_;
};

} // namespace tavi
