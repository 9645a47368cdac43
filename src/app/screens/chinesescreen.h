#pragma once
// The Chinese page: six rows over a lesson or the test text, and the Wubi code hint for
// the character at the caret. In a test the hint box and the page buttons give way to a
// single button that gives the test up.

#include "codehint.h"
#include "typingscreen.h"

#include <QFrame>
#include <QLabel>

namespace tavi {

class ChineseScreen : public TypingScreen {
    Q_OBJECT
  public:
    ChineseScreen(HintTables tables, std::function<qint64()> now, QWidget *parent);

    // `drillCodeLength`: the short codes of this length come first in the hint (0: the
    // shortest); `test`: the test's layout.
    void start(TypingPage &page, int drillCodeLength, bool test);
    // A note beside the hint while the page is typed (empty: none): the result of a
    // loaded text's segment before, the focus of a drill of the learning path.
    void showAside(const QString &note);

  signals:
    void giveUpAsked();

  protected:
    void rowEntered(int row) override { showCodeHint(row); }

  private:
    void takeCharacter(QString &ch); // what a Chinese row takes of a typed character
    void showCodeHint(int row);      // the code hint for the model character at the row's caret

    HintTables tables_;
    int drillCodeLength_ = 0;
    QFrame *hintBox_;
    GbkLabel *characterHint_;
    std::array<GbkLabel *, 3> phraseHints_{}; // of two, three and four characters
    GlyphButton *giveUpButton_;               // gives a test up
    QLabel *aside_;                           // the note beside the hint
};

} // namespace tavi
