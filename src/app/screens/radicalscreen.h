#pragma once
// The radical drill's screen: a row of radicals, the answers under it ending in an arrow
// at the place asked now, the rhyme of that radical's key, and the key map.

#include "exercisescreen.h"
#include "radicaldrill.h"
#include "widgets/rowedit.h"

namespace tavi {

class RadicalScreen : public ExerciseScreen {
    Q_OBJECT
  public:
    RadicalScreen(const RadicalDrill::Table &table, std::function<qint64()> now, QWidget *parent);

    void start(RadicalDrill &drill);
    void countLast() override { countRow(); }
    void release() override;

  private:
    void keyDown(int key);
    void keyUp(int key);
    void countRow(); // the answers of the row counted
    void newRow();
    void showDrill(); // the drill's row, answers and hint on screen

    RadicalDrill *drill_ = nullptr;
    EmbossedPair row_{};  // the radicals
    EmbossedPair hint_{}; // the key and its rhyme
    GbkLabel *marks_;     // the answers and the arrow
    RowEdit *keys_;       // takes the keys, out of sight
};

} // namespace tavi
