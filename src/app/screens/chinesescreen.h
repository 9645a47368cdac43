#pragma once
// The Chinese page: six rows over a lesson or the test text, and the Wubi code hint for
// the character at the caret, with the key caps of its code under it, the next key lit as
// the input method composes. The caps need more room than the window usually has: the page
// asks for it when it starts. In a test the hint, its caps and the page buttons give way to
// a single button that gives the test up.

#include "typingscreen.h"
#include "widgets/codecapsview.h"
#include "wubi/codehint.h"

#include <QFrame>
#include <QLabel>

namespace tavi {

class ChineseScreen : public TypingScreen {
    Q_OBJECT
  public:
    // `radicals`: each letter key's radicals, for the caps.
    ChineseScreen(HintTables tables, const std::map<char, GbkString> &radicals, std::function<qint64()> now,
                  QWidget *parent);

    // The height the caps under the hint add to the page.
    static constexpr int kCapsRoom = 62;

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
    void rowJudged(int) override { showCaps(); } // a key's release: one more letter counted

  private:
    void takeCharacter(QString &ch); // what a Chinese row takes of a typed character
    void showCodeHint(int row);      // the code hint for the model character at the row's caret
    void showCaps();                 // the hinted code's caps, as far as it is composed

    HintTables tables_;
    int drillCodeLength_ = 0;
    QFrame *hintBox_;
    GbkLabel *characterHint_;
    std::array<GbkLabel *, 3> phraseHints_{}; // of two, three and four characters
    GlyphButton *giveUpButton_;               // gives a test up
    QLabel *aside_;                           // the note beside the hint
    CodeCapsView *caps_;
    std::vector<CodeToType> codes_; // of the character at the caret, the hinted one first
    QString composing_;             // what the input method shows as composing
};

} // namespace tavi
