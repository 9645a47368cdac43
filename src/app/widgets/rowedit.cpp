// SPDX-License-Identifier: GPL-3.0-or-later
#include "rowedit.h"

#include "qtgbk.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <utility>

namespace tavi {

namespace {

// Focus that comes or goes with the whole window (a dialog opening, the desktop
// switching windows) is not the user moving between boxes.
bool movesInsideWindow(const QFocusEvent *event)
{
    return event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason;
}

// Splits a text into characters, keeping surrogate pairs together.
QStringList characters(const QString &text)
{
    QStringList out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype n = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        out.append(text.mid(i, n));
        i += n - 1;
    }
    return out;
}

KeyRole roleOf(int key, Qt::KeyboardModifiers held = {})
{
    if (held & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        switch (key) {
        case Qt::Key_Control:
        case Qt::Key_Alt:
        case Qt::Key_Meta:
        case Qt::Key_Shift:
            return KeyRole::Modifier;
        default:
            return KeyRole::Chord;
        }
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_Mode_switch:
        return KeyRole::Modifier;
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        return KeyRole::Backspace;
    case Qt::Key_Escape:
        return KeyRole::Escape;
    case Qt::Key_Space:
        return KeyRole::Space;
    default:
        break;
    }
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return KeyRole::Letter;
    if ((key >= Qt::Key_2 && key <= Qt::Key_9) || key == Qt::Key_0)
        return KeyRole::Selection;
    return KeyRole::Other;
}

// Runs `edit` as the learner's change of the box's text.
template <class Edit> void asLearner(bool &flag, Edit edit)
{
    const bool before = std::exchange(flag, true);
    edit();
    flag = before;
}

} // namespace

RowEdit::RowEdit(QWidget *parent) : QLineEdit(parent)
{
    setFrame(false);
    setAcceptDrops(false);
    setContextMenuPolicy(Qt::NoContextMenu);
    connect(this, &QLineEdit::textChanged, this, &RowEdit::countText);
}

void RowEdit::countKeys(KeyCounter *counter, int number, std::function<qint64()> now)
{
    counter_ = counter;
    rowNumber_ = number;
    now_ = std::move(now);
    if (counter_)
        counter_->rowSet(rowNumber_, gbkText());
}

void RowEdit::countKey(const QKeyEvent &event, bool pressed)
{
    if (!counter_ || event.isAutoRepeat())
        return;
    const int key = event.key();
    if (pressed && (key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta))
        counter_->chordBegins();
    // A press and its release are matched by the key they name, not the scan code: an input
    // method that hands a key back to the row may make its press anew, without one.
    if (pressed)
        counter_->pressed(event.key(), roleOf(event.key(), event.modifiers()), nowMs());
    else
        counter_->released(key, roleOf(key, event.modifiers()), nowMs(),
                           key >= Qt::Key_A && key <= Qt::Key_Z ? static_cast<char>('a' + (key - Qt::Key_A)) : '\0');
}

void RowEdit::countText()
{
    if (!counter_)
        return;
    if (learnerEditing_)
        counter_->rowEdited(rowNumber_, gbkText());
    else
        counter_->rowSet(rowNumber_, gbkText());
}

GbkString RowEdit::gbkText() const
{
    return toGbk(text());
}

void RowEdit::setGbkText(const GbkString &text)
{
    setText(toQt(text));
}

int RowEdit::caretByteColumn() const
{
    return byteLength(toGbk(text().left(cursorPosition())));
}

bool RowEdit::characterStep(QString &ch)
{
    if (auto *preview = dynamic_cast<KeyPreview *>(window()))
        preview->previewKeyPress(ch);
    if (!ch.isEmpty() && onKeyPress)
        onKeyPress(ch);
    return !ch.isEmpty();
}

void RowEdit::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Paste)) {
        countKey(*event, true);
        event->accept();
        return;
    }
    const QWidget *focusBefore = window()->focusWidget();
    keyForScreen_ = false;
    if (onKeyDown)
        onKeyDown(event->key(), event->modifiers());
    // Counted once the key-down step is done: a key that ends the exercise is none of its keys.
    if (std::exchange(keyForScreen_, false)) {
        if (counter_ && !event->isAutoRepeat())
            counter_->passedOver(event->key());
    } else {
        countKey(*event, true);
    }
    // The key-down step may have ended the exercise or moved on; the key is spent.
    if (!isVisible() || window()->focusWidget() != focusBefore) {
        event->accept();
        return;
    }
    if (event->text().isEmpty()) {
        asLearner(learnerEditing_, [&] { QLineEdit::keyPressEvent(event); });
        return;
    }
    // A chord with Ctrl is a command, never a character to type (Ctrl+plus is no ＋).
    if ((event->modifiers() & Qt::ControlModifier) && event->text().front().isPrint()) {
        event->accept();
        return;
    }
    QString ch = event->text();
    if (!characterStep(ch)) {
        event->accept();
        return;
    }
    asLearner(learnerEditing_, [&] {
        if (ch == event->text()) {
            QLineEdit::keyPressEvent(event);
        } else {
            event->accept();
            if (!isReadOnly())
                insert(ch);
        }
    });
    if (!isReadOnly() && onCharacterTaken)
        onCharacterTaken();
}

void RowEdit::keyReleaseEvent(QKeyEvent *event)
{
    countKey(*event, false);
    if (onKeyUp)
        onKeyUp(event->key(), event->modifiers());
    QLineEdit::keyReleaseEvent(event);
}

void RowEdit::mouseReleaseEvent(QMouseEvent *event)
{
    // The middle button pastes the X selection.
    if (event->button() == Qt::MiddleButton) {
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void RowEdit::inputMethodEvent(QInputMethodEvent *event)
{
    const QString commit = event->commitString();
    const bool continuing = std::exchange(continuesCommit_, false);
    if (commit.isEmpty()) {
        QLineEdit::inputMethodEvent(event);
        composingShown(event->preeditString());
        return;
    }
    if (counter_ && !continuing)
        counter_->commits(nowMs());
    if (onKeyDown)
        onKeyDown(kCommitKey, Qt::NoModifier);
    const QStringList committed = characters(commit);
    bool first = true;
    for (qsizetype i = 0; i < committed.size(); ++i) {
        if (window()->focusWidget() != this) {
            passOn(committed.mid(i).join(QString()), *event);
            return;
        }
        QString ch = committed.at(i);
        // A locked row still reports every step but takes no text.
        if (!characterStep(ch) || isReadOnly())
            continue;
        QInputMethodEvent one;
        if (first)
            one.setCommitString(ch, event->replacementStart(), event->replacementLength());
        else
            one.setCommitString(ch);
        first = false;
        asLearner(learnerEditing_, [&] { QLineEdit::inputMethodEvent(&one); });
        if (onCharacterTaken)
            onCharacterTaken();
    }
    if (window()->focusWidget() != this) {
        passOn({}, *event);
        return;
    }
    // Whatever the input method shows next (usually nothing) replaces the old preedit.
    QInputMethodEvent rest(event->preeditString(), event->attributes());
    QLineEdit::inputMethodEvent(&rest);
    composingShown(event->preeditString());
}

void RowEdit::composingShown(const QString &composing)
{
    if (counter_)
        counter_->composing(!composing.isEmpty(), nowMs());
    if (onComposing)
        onComposing(composing);
}

void RowEdit::passOn(const QString &rest, const QInputMethodEvent &event)
{
    QWidget *focused = window()->focusWidget();
    if (focused == nullptr)
        return;
    QInputMethodEvent next(event.preeditString(), event.attributes());
    next.setCommitString(rest);
    if (auto *box = qobject_cast<RowEdit *>(focused); box && !rest.isEmpty())
        box->continuesCommit_ = true;
    QCoreApplication::sendEvent(focused, &next);
}

void RowEdit::setLatinKeys(bool latin)
{
    latinKeys_ = latin;
    setAttribute(Qt::WA_InputMethodEnabled, !latin);
}

QVariant RowEdit::inputMethodQuery(Qt::InputMethodQuery query) const
{
    // Asked again whenever the focus or the box changes, so no later change of the box
    // (such as unlocking it, which turns the input method back on) lets it in.
    if (latinKeys_ && query == Qt::ImEnabled)
        return false;
    return QLineEdit::inputMethodQuery(query);
}

void RowEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    if (movesInsideWindow(event) && onEnter)
        onEnter();
}

void RowEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    // A hidden box keeps its window's focus until another box takes it (when it was hidden
    // while a dialog was active); that is no user leaving a row of the running exercise.
    if (movesInsideWindow(event) && isVisible() && onExit)
        onExit();
}

} // namespace tavi
