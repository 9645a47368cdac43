// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A single-line entry box that reports its events in the order the typing check needs:
// key-down before the key changes the text, the character step before each character is
// inserted (with the caret where it will go), key-up after the text has changed, and
// entering and leaving as the focus moves inside its window.
//
// An input method delivers its text as a commit, with no key press at all for the keys
// it took; a commit runs the key-down step once, then the character step for each
// committed character in turn, inserting each. The key releases follow as usual.
//
// Given a key counter, the box tells it every key (see keycounter.h for how the keys the
// input method took are found) and every change of its text, told apart as the learner's
// (typed, committed, deleted) or the program's.
//
// A box takes only what is typed: no paste (keys, the middle button, a menu) and no
// drop, so that every character it holds was judged as a typed one.
//
// After each character it takes, the box tells its window, which may move the focus on
// (a full row). What is left of the commit then goes to the box that has the focus, so a
// phrase typed across the end of a row carries on in the next one.

#include "exercise/keycounter.h"
#include "text/gbk.h"

#include <QLineEdit>
#include <functional>

namespace tavi {

// A window that sees every character before its focused box does. Clearing `ch`
// swallows the character: the box never gets it.
class KeyPreview {
  public:
    virtual void previewKeyPress(QString &ch) = 0;

  protected:
    ~KeyPreview() = default;
};

class RowEdit : public QLineEdit {
    Q_OBJECT
  public:
    // The key that the key-down step of a commit reports.
    static constexpr int kCommitKey = 0;

    explicit RowEdit(QWidget *parent = nullptr);

    std::function<void()> onEnter;
    std::function<void()> onExit;
    std::function<void(int key, Qt::KeyboardModifiers modifiers)> onKeyDown;
    // One character (control characters such as backspace included); clearing it
    // swallows it, changing it makes the box take the changed text instead.
    std::function<void(QString &ch)> onKeyPress;
    // After a character step whose character the box took.
    std::function<void()> onCharacterTaken;
    std::function<void(int key, Qt::KeyboardModifiers modifiers)> onKeyUp;
    // What the input method shows as composing now ("" once nothing is), after each of its
    // events; a commit runs its character steps first.
    std::function<void(const QString &composing)> onComposing;

    // The keys typed into this box and its changes go to `counter` as row `number`, timed
    // by `now`; a null counter stops that. The counter must outlive the box's use of it.
    void countKeys(KeyCounter *counter, int number, std::function<qint64()> now = {});
    // From onKeyDown: the key going down is the screen's (the Escape that asks to end the
    // exercise), no key of the exercise, its release neither.
    void takeKeyForScreen() { keyForScreen_ = true; }

    GbkString gbkText() const;
    void setGbkText(const GbkString &text);

    // The caret's 0-based byte offset in the GBK text.
    int caretByteColumn() const;

    // A box for Latin keys keeps the input method out: whatever state the input method is
    // in, the keys themselves arrive.
    void setLatinKeys(bool latin);
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

  protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

  private:
    // Runs the window's preview and the character step; false when the character is swallowed.
    bool characterStep(QString &ch);
    // Hands the rest of a commit, and the input method's new preedit, to the focused box.
    void passOn(const QString &rest, const QInputMethodEvent &event);
    void composingShown(const QString &composing); // told to the counter and the window

    // The key counter's view of an event.
    void countKey(const QKeyEvent &event, bool pressed);
    void countText();
    qint64 nowMs() const { return now_ ? now_() : 0; }

    bool latinKeys_ = false;
    KeyCounter *counter_ = nullptr;
    int rowNumber_ = 0;
    std::function<qint64()> now_;
    bool keyForScreen_ = false;
    bool learnerEditing_ = false;  // the text changes now by the learner's key or commit
    bool continuesCommit_ = false; // the next commit is the rest of one begun in another box
};

} // namespace tavi
