// SPDX-License-Identifier: GPL-3.0-or-later
#include "gbklabel.h"

#include "qtgbk.h"

#include <QEvent>
#include <QPainter>

namespace tavi {

GbkLabel::GbkLabel(QWidget *parent) : QLabel(parent), textColor_(palette().color(QPalette::WindowText))
{
    // Plain text: a rich-text label would collapse the leading full-width blanks of an overlay.
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void GbkLabel::setCaption(GbkString caption)
{
    // The same caption again changes nothing: a hint's lines are set at every keystroke.
    if (captioned_ && caption == caption_)
        return;
    captioned_ = true;
    caption_ = std::move(caption);
    setText(toQt(caption_));
    if (autoSize_)
        adjustSize();
}

void GbkLabel::setTextColor(const QColor &color)
{
    if (color == textColor_)
        return;
    textColor_ = color;
    update();
}

QString GbkLabel::shownText() const
{
    QString shown = text();
    return shown.replace(QChar(0x00D7), QChar(0x2573));
}

QSize GbkLabel::sizeHint() const
{
    const QFontMetrics metrics(font());
    const QMargins m = contentsMargins();
    return {metrics.horizontalAdvance(shownText()) + m.left() + m.right(), metrics.height() + m.top() + m.bottom()};
}

void GbkLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange && autoSize_)
        adjustSize();
}

void GbkLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setFont(font());
    const QRect area = contentsRect();
    const int flags = static_cast<int>(alignment()) | Qt::TextSingleLine;
    if (!isEnabled()) {
        painter.setPen(QColor(255, 255, 255));
        painter.drawText(area.translated(1, 1), flags, shownText());
        painter.setPen(QColor(128, 128, 128));
        painter.drawText(area, flags, shownText());
        return;
    }
    painter.setPen(textColor_);
    painter.drawText(area, flags, shownText());
}

EmbossedPair makeEmbossedPair(QWidget *parent)
{
    auto *lower = new GbkLabel(parent);
    lower->setEnabled(false);
    auto *upper = new GbkLabel(parent);
    upper->raise();
    return {lower, upper};
}

} // namespace tavi
