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
    void countLast() override { zgrightwarry(); }
    void release() override { drill_ = nullptr; }

  private:
    void zgputKeyDown(int key);
    void zgputKeyUp(int key);
    void zgrightwarry();      // the answers of the row counted
    void ToolButton17Click(); // a new row
    void zgshow();            // the drill's row, answers and hint on screen

    RadicalDrill *drill_ = nullptr;
    EmbossedPair row_{};  // the radicals
    EmbossedPair hint_{}; // the key and its rhyme
    GbkLabel *zgwiev;     // the answers and the arrow
    RowEdit *zgput;       // takes the keys, out of sight
};

} // namespace tavi
