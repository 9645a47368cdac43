#include "rowedit.h"

#include "qtgbk.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>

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

} // namespace

RowEdit::RowEdit(QWidget *parent) : QLineEdit(parent)
{
    setFrame(false);
    setAcceptDrops(false);
    setContextMenuPolicy(Qt::NoContextMenu);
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
        event->accept();
        return;
    }
    const QWidget *focusBefore = window()->focusWidget();
    if (onKeyDown)
        onKeyDown(event->key(), event->modifiers());
    // The key-down step may have ended the exercise or moved on; the key is spent.
    if (!isVisible() || window()->focusWidget() != focusBefore) {
        event->accept();
        return;
    }
    if (event->text().isEmpty()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    QString ch = event->text();
    if (!characterStep(ch)) {
        event->accept();
        return;
    }
    if (ch == event->text()) {
        QLineEdit::keyPressEvent(event);
    } else {
        event->accept();
        if (!isReadOnly())
            insert(ch);
    }
    if (!isReadOnly() && onCharacterTaken)
        onCharacterTaken();
}

void RowEdit::keyReleaseEvent(QKeyEvent *event)
{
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
    if (commit.isEmpty()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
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
        QLineEdit::inputMethodEvent(&one);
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
}

void RowEdit::passOn(const QString &rest, const QInputMethodEvent &event)
{
    QWidget *focused = window()->focusWidget();
    if (focused == nullptr)
        return;
    QInputMethodEvent next(event.preeditString(), event.attributes());
    next.setCommitString(rest);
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
