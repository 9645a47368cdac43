// SPDX-License-Identifier: GPL-3.0-or-later
#include "typingscreen.h"

#include "widgets/colours.h"

namespace tavi {

namespace {

constexpr int kRowLeft = 56;
constexpr int kRowWidth = 528;
// Index 0 belongs to row 1, and six entries mean that Look::rows may be at most 6. Model lines are
// 44 pixels apart and rows 45, so the distance from a line to its row grows from 20 at row 1 to 25
// at row 6.
constexpr std::array<int, 6> kLineTops{67, 111, 155, 199, 243, 287};
constexpr std::array<int, 6> kRowTops{87, 132, 177, 222, 267, 312};
// A model line holds as many bytes as the row is wide in half-width cells.
constexpr int kPixelsPerByte = 8;

QString numbered(const char *name, int number)
{
    return QString::fromLatin1(name) + QString::number(number);
}

} // namespace

TypingScreen::TypingScreen(const Look &look, std::function<qint64()> now, QWidget *parent)
    : ExerciseScreen(std::move(now), parent)
{
    for (int number = 1; number <= look.rows; ++number) {
        const int top = kLineTops[static_cast<std::size_t>(number - 1)];
        auto *line = new GbkLabel(this);
        auto *overlay = new GbkLabel(this);
        overlay->setTextColor(colours::mark());
        for (GbkLabel *label : {line, overlay}) {
            label->setFont(look.lineFont);
            label->move(kRowLeft, top);
        }
        line->setObjectName(numbered("modelLine", number));
        overlay->setObjectName(numbered("marks", number));
        modelLines_.push_back(line);
        marks_.push_back(overlay);
    }
    // Made in tab order: Enter moves through the rows as Tab does.
    for (int number = 1; number <= look.rows; ++number) {
        auto *box = new RowEdit(this);
        box->setObjectName(numbered(look.latinKeys ? "englishRow" : "row", number));
        box->setGeometry(kRowLeft, kRowTops[static_cast<std::size_t>(number - 1)], kRowWidth, 18);
        box->setFont(look.rowFont);
        QPalette colours = box->palette();
        colours.setColor(QPalette::Base, colours::rowBackground());
        box->setPalette(colours);
        box->setCursor(Qt::PointingHandCursor);
        box->setLatinKeys(look.latinKeys);
        box->setEnabled(false);
        box->onEnter = [this, number] { entered(number); };
        box->onExit = [this, number] { left(number); };
        box->onKeyDown = [this, box](int key, Qt::KeyboardModifiers held) {
            if (key == Qt::Key_Escape) {
                box->takeKeyForScreen(); // whether it ends the exercise or not (a test)
                emit quitAsked();
            } else if (held & Qt::ControlModifier) {
                if (key == Qt::Key_Plus || key == Qt::Key_Equal)
                    emit sizeStepAsked(1);
                else if (key == Qt::Key_Minus || key == Qt::Key_Underscore)
                    emit sizeStepAsked(-1);
            }
        };
        box->onCharacterTaken = [this, number] { characterTaken(number); };
        box->onKeyUp = [this, number](int, Qt::KeyboardModifiers) { judge(number); };
        rows_.push_back(box);
    }
    pageBar_ = addToolBar({450, look.rows == 6 ? 347 : 157, 250, 31});
    nextPageButton_ = addNextPageButton(pageBar_);
    connect(nextPageButton_, &QAbstractButton::clicked, this, &TypingScreen::showNextPage);
    addQuitButton(pageBar_);
}

int TypingScreen::lineLength()
{
    return kRowWidth / kPixelsPerByte;
}

void TypingScreen::start(TypingPage &page)
{
    // The page is only borrowed: it must live until release, which also detaches the key counting
    // of the rows.
    page_ = &page;
    // A text typed once is typed whole: no page of it is skipped.
    nextPageButton_->setVisible(!page.shape().once);
    for (int number = 1; number <= rowCount(); ++number)
        row(number)->countKeys(&page.keys(), number, [this] { return now(); });
    showPage();
}

void TypingScreen::release()
{
    page_ = nullptr;
    for (RowEdit *box : rows_)
        box->countKeys(nullptr, 0);
}

void TypingScreen::showNextPage()
{
    if (!page_)
        return;
    page_->nextPage();
    showPage();
}

void TypingScreen::showPage()
{
    // The rows are emptied before any of them loses the focus: what they held is not counted.
    for (int number = 1; number <= rowCount(); ++number) {
        const auto i = static_cast<std::size_t>(number - 1);
        modelLines_[i]->setCaption(page_->line(number));
        marks_[i]->setCaption({});
        rows_[i]->clear();
        // Undoes the lock that characterTaken put on a full row.
        rows_[i]->setReadOnly(false);
        rows_[i]->setEnabled(number == 1);
    }
    row(1)->setFocus();
    entered(1); // also when the first row had the focus already
}

void TypingScreen::entered(int number)
{
    if (!page_)
        return;
    // showPage can bring row 1 here twice in a row, once by the focus change and once by its
    // direct call.
    page_->enterRow(number);
    rowEntered(number);
}

void TypingScreen::left(int number)
{
    if (!page_)
        return;
    RowEdit *box = row(number);
    const GbkString typed = box->gbkText();
    // The page decides how much of the text stands. The row is rewritten only if that differs, so
    // it shows what was counted.
    const GbkString kept = page_->count(number, typed);
    if (kept != typed)
        box->setGbkText(kept);
}

void TypingScreen::characterTaken(int number)
{
    RowEdit *box = row(number);
    if (!page_ || !page_->isFull(number, box->gbkText()))
        return;
    // On at once, before the next code starts composing in this row.
    judge(number);
    // The release of the last key goes to the next row once the focus has moved, so this row had
    // to be judged above. Read-only keeps out further characters while it still has the focus.
    box->setReadOnly(true);
    if (page_->endsWith(number)) {
        emit allTyped();
        return;
    }
    if (number < rowCount()) {
        // Enabled first, since a disabled widget cannot take the focus.
        row(number + 1)->setEnabled(true);
        row(number + 1)->setFocus(); // runs this row's exit, then the next row's entry
        return;
    }
    // No next row takes the focus here, so the last row is counted by a direct call before the
    // page moves on and its text is cleared.
    left(number);
    showNextPage();
}

void TypingScreen::judge(int number)
{
    RowEdit *box = row(number);
    if (!page_ || !box->isVisible())
        return;
    page_->judge(number, box->gbkText(), now());
    marks_.at(static_cast<std::size_t>(number - 1))->setCaption(page_->overlay(number));
    rowJudged(number);
}

void TypingScreen::countLast()
{
    // The active row has not been left yet, so its text goes straight to the page; the box itself
    // is not rewritten.
    if (page_)
        page_->count(page_->activeRow(), row(page_->activeRow())->gbkText());
}

} // namespace tavi
