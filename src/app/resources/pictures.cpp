// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures.h"

#include "platform/fonts.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

namespace tavi::pictures {

namespace {

const QColor kDeepBlue(24, 70, 128);
const QColor kBlue(52, 118, 196);
const QColor kPaleBlue(224, 234, 246);
const QColor kInk(36, 48, 66);

// A fill that runs from `from` at the top left (or top) to `to` at the bottom right (or bottom).
void gradient(QPainter &painter, const QRect &area, const QColor &from, const QColor &to, bool diagonal)
{
    QLinearGradient fill(area.topLeft(), diagonal ? area.bottomRight() : area.bottomLeft());
    fill.setColorAt(0, from);
    fill.setColorAt(1, to);
    painter.fillRect(area, fill);
}

void keyCap(QPainter &painter, const QRectF &box, const QString &label, const QColor &top, int labelPixels)
{
    const qreal r = box.height() * 0.18;
    painter.setPen(QPen(QColor(0, 0, 0, 60), 1));
    painter.setBrush(top.darker(125));
    painter.drawRoundedRect(box, r, r);
    QLinearGradient face(box.topLeft(), box.bottomLeft());
    face.setColorAt(0, top.lighter(112));
    face.setColorAt(1, top);
    painter.setPen(Qt::NoPen);
    painter.setBrush(face);
    const QRectF inset = box.adjusted(box.width() * 0.1, box.height() * 0.06, -box.width() * 0.1, -box.height() * 0.2);
    painter.drawRoundedRect(inset, r * 0.8, r * 0.8);
    if (!label.isEmpty()) {
        painter.setPen(kInk);
        painter.setFont(fonts::cjk(labelPixels));
        painter.drawText(inset, Qt::AlignCenter, label);
    }
}

// A row of key caps, used as a quiet ornament.
void keyRow(QPainter &painter, QPointF origin, qreal side, const QString &labels, const QColor &colour)
{
    for (int i = 0; i < labels.size(); ++i) {
        const QRectF cap(origin.x() + i * side * 1.12, origin.y(), side, side);
        keyCap(painter, cap, labels.mid(i, 1), colour, static_cast<int>(side * 0.42));
    }
}

} // namespace

void logo(QPainter &painter, const QRectF &box)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    keyCap(painter, box, QString(), QColor(250, 250, 252), 0);
    // A brush stroke in the shape of the first Wubi key's radical: one horizontal.
    QPainterPath stroke;
    const QRectF face = box.adjusted(box.width() * 0.22, box.height() * 0.25, -box.width() * 0.22, -box.height() * 0.3);
    stroke.moveTo(face.left(), face.center().y() + face.height() * 0.05);
    stroke.cubicTo(face.left() + face.width() * 0.3, face.center().y() - face.height() * 0.12,
                   face.right() - face.width() * 0.2, face.center().y() - face.height() * 0.02, face.right(),
                   face.center().y() - face.height() * 0.1);
    painter.setPen(QPen(QColor(200, 36, 36), box.height() * 0.13, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(stroke);
    painter.restore();
}

void titleStrip(QPainter &painter, const QRect &area, const QString &title)
{
    QLinearGradient fill(area.topLeft(), area.bottomLeft());
    fill.setColorAt(0, kBlue.lighter(115));
    fill.setColorAt(0.5, kBlue);
    fill.setColorAt(1, kDeepBlue);
    painter.fillRect(area, fill);
    painter.setPen(QColor(255, 255, 255, 70));
    painter.drawLine(area.topLeft(), area.topRight());
    painter.setPen(QColor(0, 0, 0, 90));
    painter.drawLine(area.bottomLeft(), area.bottomRight());

    const qreal side = area.height() * 0.7;
    const QRectF mark(area.left() + 8, area.top() + (area.height() - side) / 2, side, side);
    logo(painter, mark);
    painter.setPen(Qt::white);
    painter.setFont(fonts::latin(std::max(11, area.height() / 2 - 1), true));
    painter.drawText(QRectF(mark.right() + 8, area.top(), area.width(), area.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, title);
}

void background(QPainter &painter, const QRect &area)
{
    gradient(painter, area, QColor(246, 249, 253), kPaleBlue, true);

    // The five Wubi zones as a faint row of keys, with the brand set above it.
    painter.setOpacity(0.55);
    const qreal side = 34;
    const QString zones = QStringLiteral("GFDSAHJKLMTREWQYUIOPNBVCX");
    const qreal rowWidth = 10 * side * 1.12;
    const QPointF first(area.center().x() - rowWidth / 2, area.top() + area.height() * 0.46);
    keyRow(painter, first, side, zones.left(10), QColor(236, 241, 248));
    keyRow(painter, first + QPointF(side * 0.4, side * 1.2), side, zones.mid(10, 10), QColor(236, 241, 248));
    keyRow(painter, first + QPointF(side * 1.2, side * 2.4), side, zones.mid(20, 5), QColor(236, 241, 248));
    painter.setOpacity(1);

    painter.setPen(QColor(kDeepBlue.red(), kDeepBlue.green(), kDeepBlue.blue(), 150));
    painter.setFont(fonts::latin(30, true));
    const QRectF brand(area.left(), area.top() + area.height() * 0.12, area.width(), 40);
    painter.drawText(brand, Qt::AlignHCenter | Qt::AlignVCenter, QStringLiteral("TaviType"));
    painter.setPen(QColor(kInk.red(), kInk.green(), kInk.blue(), 150));
    painter.setFont(fonts::cjk(16));
    painter.drawText(brand.translated(0, 38), Qt::AlignHCenter | Qt::AlignVCenter,
                     QStringLiteral("五笔字型 · 英文指法 · 背单词"));
}

void menuStrip(QPainter &painter, const QRect &area)
{
    gradient(painter, area, kBlue, kDeepBlue, false);
    painter.save();
    painter.translate(area.left() + area.width() / 2.0 + 5, area.bottom() - 6);
    painter.rotate(-90);
    painter.setPen(QColor(255, 255, 255, 200));
    painter.setFont(fonts::latin(12, true));
    painter.drawText(QPointF(0, 0), QStringLiteral("TaviType"));
    painter.restore();
}

void glyph(QPainter &painter, const QRectF &box, Glyph which, bool enabled)
{
    if (which == Glyph::None)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal side = std::min(box.width(), box.height());
    const QRectF square(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
    const QRectF inner = square.adjusted(side * 0.22, side * 0.22, -side * 0.22, -side * 0.22);
    const qreal pen = std::max(1.4, side / 8);
    switch (which) {
    case Glyph::Help:
    case Glyph::Minimise:
    case Glyph::Close: {
        // The title buttons: a light tile with a dark sign, red for close.
        const QColor tile = which == Glyph::Close ? QColor(214, 64, 56) : QColor(238, 243, 250);
        const QColor sign = which == Glyph::Close ? QColor(255, 255, 255) : kDeepBlue;
        painter.setPen(QPen(QColor(0, 0, 0, 80), 1));
        painter.setBrush(tile);
        painter.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
        painter.setPen(QPen(sign, pen, Qt::SolidLine, Qt::RoundCap));
        if (which == Glyph::Minimise) {
            painter.drawLine(QPointF(inner.left(), inner.bottom()), QPointF(inner.right(), inner.bottom()));
        } else if (which == Glyph::Close) {
            painter.drawLine(inner.topLeft(), inner.bottomRight());
            painter.drawLine(inner.topRight(), inner.bottomLeft());
        } else {
            painter.setFont(fonts::latin(static_cast<int>(box.height() * 0.85), true));
            painter.drawText(box, Qt::AlignCenter, QStringLiteral("?"));
        }
        break;
    }
    case Glyph::Confirm:
        painter.setPen(QPen(enabled ? QColor(30, 140, 60) : QColor(150, 150, 150), pen * 1.3, Qt::SolidLine,
                            Qt::RoundCap, Qt::RoundJoin));
        painter.drawPolyline(QPolygonF{QPointF(inner.left(), inner.center().y()),
                                       QPointF(inner.left() + inner.width() * 0.4, inner.bottom()),
                                       QPointF(inner.right(), inner.top())});
        break;
    case Glyph::Cancel:
        painter.setPen(
            QPen(enabled ? QColor(200, 40, 40) : QColor(150, 150, 150), pen * 1.3, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(inner.topLeft(), inner.bottomRight());
        painter.drawLine(inner.topRight(), inner.bottomLeft());
        break;
    case Glyph::None:
        break;
    }
    painter.restore();
}

void questionIcon(QPainter &painter, const QRectF &box)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QRadialGradient fill(box.center() - QPointF(box.width() * 0.15, box.height() * 0.2), box.width() * 0.7);
    fill.setColorAt(0, kBlue.lighter(140));
    fill.setColorAt(1, kDeepBlue);
    painter.setPen(QPen(kDeepBlue.darker(130), 1));
    painter.setBrush(fill);
    painter.drawEllipse(box.adjusted(1, 1, -1, -1));
    painter.setPen(Qt::white);
    painter.setFont(fonts::latin(static_cast<int>(box.height() * 0.62), true));
    painter.drawText(box, Qt::AlignCenter, QStringLiteral("?"));
    painter.restore();
}

QString versionLine()
{
    return QStringLiteral("版本 %1（Linux）").arg(QStringLiteral(TAVI_VERSION));
}

void aboutPicture(QPainter &painter, const QRect &area)
{
    gradient(painter, area, QColor(250, 252, 255), kPaleBlue, true);
    const QRectF mark(area.left() + 28, area.top() + 28, 72, 72);
    logo(painter, mark);
    const qreal textLeft = mark.right() + 22;
    painter.setPen(kDeepBlue);
    painter.setFont(fonts::latin(26, true));
    painter.drawText(QPointF(textLeft, mark.top() + 30), QStringLiteral("TaviType"));
    painter.setPen(kInk);
    painter.setFont(fonts::cjk(16));
    painter.drawText(QPointF(textLeft, mark.top() + 58), QStringLiteral("中英文打字练习"));
    painter.setFont(fonts::latin(12));
    painter.setFont(fonts::cjk(12));
    painter.drawText(QPointF(textLeft, mark.top() + 80), versionLine());

    painter.setFont(fonts::cjk(14));
    const QStringList lines{QStringLiteral("五笔字型：高频字、简码、词组、文章、字根"),
                            QStringLiteral("英文：指法、文章、九种词汇表"),
                            QStringLiteral("每次练习后给出速度、正确率与评语")};
    qreal y = area.top() + 140;
    for (const QString &line : lines) {
        painter.drawText(QPointF(area.left() + 30, y), line);
        y += 22;
    }
    painter.setPen(QColor(110, 120, 135));
    painter.setFont(fonts::cjk(12));
    painter.drawText(QRectF(area.left(), area.bottom() - 24, area.width() - 14, 20), Qt::AlignRight | Qt::AlignVCenter,
                     QStringLiteral("单击此处关闭"));
}

void splashPicture(QPainter &painter, const QRect &area)
{
    gradient(painter, area, kBlue, kDeepBlue, true);
    painter.setOpacity(0.18);
    keyRow(painter, QPointF(area.left() + 24, area.bottom() - 70), 40, QStringLiteral("GFDSAHJKLM"), Qt::white);
    painter.setOpacity(1);
    const QRectF mark(area.left() + 32, area.top() + 40, 84, 84);
    logo(painter, mark);
    painter.setPen(Qt::white);
    painter.setFont(fonts::latin(38, true));
    painter.drawText(QPointF(mark.right() + 20, mark.top() + 46), QStringLiteral("TaviType"));
    painter.setFont(fonts::cjk(18));
    painter.drawText(QPointF(mark.right() + 22, mark.top() + 76), QStringLiteral("中英文打字练习"));
    painter.setFont(fonts::cjk(14));
    painter.setPen(QColor(255, 255, 255, 200));
    painter.drawText(QRectF(area.left(), area.bottom() - 26, area.width() - 16, 20), Qt::AlignRight | Qt::AlignVCenter,
                     QStringLiteral("正在载入……"));
    painter.setPen(QPen(QColor(255, 255, 255, 90), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(area).adjusted(0.5, 0.5, -0.5, -0.5));
}

} // namespace tavi::pictures
