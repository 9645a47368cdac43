// SPDX-License-Identifier: GPL-3.0-or-later
#include "keycap.h"

#include "platform/fonts.h"

#include <algorithm>

namespace tavi {

namespace {

const QColor kEdge(120, 130, 145);
const QColor kInk(36, 48, 66);
const QColor kDeepBlue(24, 70, 128);
const QColor kRadicalRed(200, 36, 36);
const QColor kRadicalOnLight(130, 0, 0); // on a lit face, whose colour the usual red drowns in

} // namespace

QColor fingerColour(Finger finger)
{
    static const QColor kColours[]{{244, 162, 154}, {247, 196, 127}, {242, 230, 138}, {155, 216, 155}, {150, 200, 240},
                                   {196, 178, 240}, {240, 178, 220}, {150, 222, 206}, {214, 190, 150}};
    return kColours[static_cast<int>(finger)];
}

QColor keyFrameColour()
{
    return {214, 221, 230};
}

QColor keyFaceColour()
{
    return {250, 251, 253};
}

QColor homeKeyFaceColour()
{
    return {255, 244, 214};
}

void paintRadicals(QPainter &painter, const QRectF &box, const QString &radicals, bool lit)
{
    // The radicals fill the key, as large as lets them all show (N has ten).
    const QRectF room = box.adjusted(3, 2, -3, -box.height() * 0.32);
    constexpr int kFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWrapAnywhere;
    int size = std::max(8, static_cast<int>(box.height() * 0.26));
    constexpr qsizetype kAlwaysFit = 3; // a line of three fits any cap: no need to measure
    while (radicals.size() > kAlwaysFit && size > 7 &&
           QFontMetricsF(fonts::cjk(size)).boundingRect(room, kFlags, radicals).height() > room.height())
        --size;
    painter.setPen(lit ? kRadicalOnLight : kRadicalRed);
    painter.setFont(fonts::cjk(size));
    painter.drawText(room, kFlags, radicals);
}

void paintKeyCap(QPainter &painter, const QRectF &box, const KeyCap &key)
{
    painter.setPen(key.lit ? QPen(kDeepBlue, 2) : QPen(kEdge, 1));
    painter.setBrush(key.face);
    painter.drawRoundedRect(box, 3, 3);
    if (!key.radicals.isEmpty())
        paintRadicals(painter, box, key.radicals, key.lit);
    const bool small = !key.radicals.isEmpty() || !key.figure.isEmpty();
    painter.setPen(small ? kDeepBlue : kInk);
    const int capSize = std::max(7, static_cast<int>(box.height() * (small ? 0.24 : key.cap.size() > 1 ? 0.28 : 0.42)));
    const bool latin = std::all_of(key.cap.begin(), key.cap.end(), [](QChar c) { return c.unicode() < 0x80; });
    painter.setFont(latin ? fonts::latin(capSize, small) : fonts::cjk(capSize));
    if (!key.radicals.isEmpty()) {
        const QString code = key.zoneCode.isEmpty() ? key.cap : key.zoneCode + u' ' + key.cap;
        painter.drawText(box.adjusted(3, 0, -3, -2), Qt::AlignRight | Qt::AlignBottom, code);
    } else if (!key.figure.isEmpty()) {
        painter.drawText(box.adjusted(2, 1, -2, 0), Qt::AlignLeft | Qt::AlignTop, key.cap);
        painter.setFont(fonts::latin(std::max(7, static_cast<int>(box.height() * 0.26))));
        painter.setPen(kInk);
        painter.drawText(box.adjusted(1, 0, -1, -1), Qt::AlignHCenter | Qt::AlignBottom, key.figure);
    } else {
        painter.drawText(box, Qt::AlignCenter, key.cap);
    }
    if (key.bump) {
        const qreal unit = box.height();
        painter.setPen(kInk);
        painter.drawLine(QPointF(box.center().x() - unit * 0.12, box.bottom() - unit * 0.14),
                         QPointF(box.center().x() + unit * 0.12, box.bottom() - unit * 0.14));
    }
}

QPixmap drawnKeyCap(const KeyCap &key, const QRect &cell, const QRectF &box, qreal ratio, const QColor &around)
{
    QPixmap drawn(cell.size() * ratio);
    drawn.setDevicePixelRatio(ratio);
    drawn.fill(around);
    QPainter onKey(&drawn);
    onKey.setRenderHint(QPainter::Antialiasing);
    onKey.translate(-cell.topLeft());
    paintKeyCap(onKey, box, key);
    onKey.end();
    return drawn;
}

} // namespace tavi
