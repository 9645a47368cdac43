#pragma once
// The Chinese page: six rows over a lesson or the test text, and the Wubi code hint for
// the character at the caret. In a test the hint box and the page buttons give way to a
// single button that gives the test up.

#include "codehint.h"
#include "typingscreen.h"

#include <QFrame>

namespace tavi {

class ChineseScreen : public TypingScreen {
    Q_OBJECT
  public:
    ChineseScreen(HintTables tables, std::function<qint64()> now, QWidget *parent);

    // `drillCodeLength`: the short codes of this length come first in the hint (0: the
    // shortest); `test`: the test's layout.
    void start(TypingPage &page, int drillCodeLength, bool test);

  signals:
    void giveUpAsked();

  protected:
    void rowEntered(int row) override { wbfind(row); }

  private:
    void textKeyPress(QString &ch);
    void wbfind(int row); // the code hint for the model character at the row's caret

    HintTables tables_;
    int drillCodeLength_ = 0;
    QFrame *Panel14; // the hint box
    GbkLabel *wb1, *wb2, *wb3, *wb4;
    GlyphButton *SpeedButton4; // gives a test up
};

} // namespace tavi
