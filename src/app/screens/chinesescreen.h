// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Chinese page: six rows over a lesson or the test text, and the Wubi code hint for
// the character at the caret, with the key caps of its code under it, the next key lit as
// the input method composes, each cap showing the radical of the character's split it
// types. The split itself shows beside the caps when the learner asks for it (F2, or a
// click on the hint), after a pause at the character, and after a miss on it. The caps need more room than the window
// usually has: the page asks for it when it starts. In a test the hint, its caps and the page buttons give way to a
// single button that gives the test up.

#include "typingscreen.h"
#include "widgets/codecapsview.h"
#include "wubi/codehint.h"
#include "wubi/splits.h"

#include <QFrame>
#include <QLabel>
#include <QTimer>
#include <optional>

namespace tavi {

class ChineseScreen : public TypingScreen {
    Q_OBJECT
  public:
    struct Splits {
        const SplitTable *table = nullptr;
        std::function<int()> pauseMs; // a pause this long at a character shows its split; 0: never
    };
    // `radicals`: each letter key's radicals, for the caps.
    ChineseScreen(HintTables tables, const std::map<char, GbkString> &radicals, Splits splits,
                  std::function<qint64()> now, QWidget *parent);

    // The characters a page of drill holds: its six rows.
    static int pageCharacters() { return 6 * lineLength() / 2; }

    // The height the caps under the hint add to the page.
    static constexpr int kCapsRoom = 62;

    // `drillCodeLength`: the short codes of this length come first in the hint (0: the
    // shortest); `test`: the test's layout.
    void start(TypingPage &page, int drillCodeLength, bool test);
    // A note beside the hint while the page is typed (empty: none): the result of a
    // loaded text's segment before, the focus of a drill of the learning path.
    void showAside(const QString &note);
    // Characters new to the learner: each shows its split the first time the hint is at it.
    void introduce(std::vector<GbkString> characters);

  signals:
    void giveUpAsked();

  protected:
    void rowEntered(int row) override { showCodeHint(row); }
    void rowJudged(int row) override; // a key's release: one more letter counted, perhaps a miss
    bool eventFilter(QObject *watched, QEvent *event) override; // a click on the hint

  private:
    void showSplit(const GbkString &character); // the character's split beside the caps, if it has one
    void hideSplit();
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
    Splits splits_;
    GbkString hinted_;                    // the character the hint is for
    std::optional<CharacterSplit> split_; // its split
    QLabel *splitHint_;                   // a split, shown beside the caps
    QTimer *pause_;                       // a pause at the hinted character
    std::vector<GbkString> introduced_;   // new characters whose split has not shown yet
};

} // namespace tavi
