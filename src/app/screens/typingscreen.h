// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A page of typing rows: each model line with its red overlay above the row it is typed
// in. A row is judged as its keys are released, hands on to the next when it is full, and
// counts as it is left. The Chinese page and the English one are both made of it.

#include "exercise/typingpage.h"
#include "exercisescreen.h"
#include "widgets/rowedit.h"

#include <QFont>

namespace tavi {

class TypingScreen : public ExerciseScreen {
    Q_OBJECT
  public:
    struct Look {
        int rows;
        QFont lineFont;
        QFont rowFont;
        bool latinKeys; // English rows keep the input method out
    };
    TypingScreen(const Look &look, std::function<qint64()> now, QWidget *parent);

    // The line length the rows hold, in bytes.
    static int lineLength();
    // Shows `page` from its first page on, the first row ready for typing.
    void start(TypingPage &page);
    void countLast() override;
    void release() override;

  protected:
    // A row has the focus now (Chinese: the hint follows it).
    virtual void rowEntered(int row) { (void)row; }
    // A row's text was judged (a key was released in it).
    virtual void rowJudged(int row) { (void)row; }
    // The next lines of the text in the rows.
    void showNextPage();
    RowEdit *row(int number) const { return rows_.at(static_cast<std::size_t>(number - 1)); }
    int rowCount() const { return static_cast<int>(rows_.size()); }
    TypingPage *page() const { return page_; }
    FlatToolBar *pageBar() const { return pageBar_; }

  private:
    void entered(int row);
    void left(int row);
    void characterTaken(int row);
    void judge(int row);
    void showPage();

    TypingPage *page_ = nullptr;
    std::vector<GbkLabel *> modelLines_;
    std::vector<GbkLabel *> marks_; // the red overlay of each model line
    std::vector<RowEdit *> rows_;
    FlatToolBar *pageBar_;
    GlyphButton *nextPageButton_;
};

} // namespace tavi
