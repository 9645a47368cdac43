// SPDX-License-Identifier: GPL-3.0-or-later
#include "glyphbutton.h"

#include <QPainter>

namespace tavi {

namespace {
constexpr int kGlyphSide = 12;
constexpr int kPadding = 4;
} // namespace

GlyphButton::GlyphButton(pictures::Glyph glyph, const QString &name, bool showCaption, QWidget *parent)
    : QAbstractButton(parent), glyph_(glyph), showCaption_(showCaption)
{
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(name);
    if (showCaption)
        setText(name);
}

QSize GlyphButton::sizeHint() const
{
    const QFontMetrics metrics(font());
    int width = 2 * kPadding + 1;
    if (glyph_ != pictures::Glyph::None)
        width += kGlyphSide + (showCaption_ ? kPadding : 0);
    if (showCaption_)
        width += metrics.horizontalAdvance(text());
    return {width, std::max(metrics.height(), kGlyphSide) + 6};
}

void GlyphButton::enterEvent(QEnterEvent *event)
{
    QAbstractButton::enterEvent(event);
    update();
}

void GlyphButton::leaveEvent(QEvent *event)
{
    QAbstractButton::leaveEvent(event);
    update();
}

void GlyphButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    if (isEnabled() && (underMouse() || isDown())) {
        // Flat until touched: raised under the pointer, sunken while pressed.
        painter.setPen(Qt::NoPen);
        painter.setBrush(isDown() ? QColor(0, 0, 0, 28) : QColor(255, 255, 255, 110));
        painter.drawRoundedRect(box, 2, 2);
        painter.setPen(isDown() ? QColor(120, 120, 120) : QColor(255, 255, 255));
        painter.drawLine(box.bottomLeft(), box.topLeft());
        painter.drawLine(box.topLeft(), box.topRight());
        painter.setPen(isDown() ? QColor(255, 255, 255) : QColor(120, 120, 120));
        painter.drawLine(box.topRight(), box.bottomRight());
        painter.drawLine(box.bottomRight(), box.bottomLeft());
    }
    const int shift = isDown() ? 1 : 0;
    int x = kPadding + shift;
    if (glyph_ != pictures::Glyph::None) {
        const QRectF glyphBox = showCaption_ ? QRectF(x, (height() - kGlyphSide) / 2.0 + shift, kGlyphSide, kGlyphSide)
                                             : QRectF(rect()).translated(shift, shift);
        pictures::glyph(painter, glyphBox, glyph_, isEnabled());
        x += kGlyphSide + kPadding;
    }
    if (showCaption_) {
        painter.setPen(isEnabled() ? palette().color(QPalette::WindowText) : QColor(128, 128, 128));
        painter.setFont(font());
        painter.drawText(QRect(x, shift, width() - x, height()), Qt::AlignLeft | Qt::AlignVCenter, text());
    }
}

} // namespace tavi
