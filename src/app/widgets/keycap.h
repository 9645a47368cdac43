// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One key of a painted keyboard: its face, its cap, and what may be printed on it (the Wubi
// radicals in red, a heat map's figure). The keyboard and the code hint's caps draw their
// keys with it, and keep each key's picture once drawn, so lighting a key costs a copy.

#include "keyboard/keyboard.h"

#include <QColor>
#include <QPainter>
#include <QPixmap>
#include <QString>

namespace tavi {

struct KeyCap {
    QString cap;      // printed on it ("G", "Backspace"); "" for none
    QString radicals; // printed in red, filling the key, the cap small in its corner
    QString zoneCode; // printed before the cap of a key with radicals ("11")
    QString figure;   // printed under the cap, the cap small in its corner
    QColor face;
    bool lit = false;  // edged in deep blue, so that it shows whatever its face
    bool bump = false; // the bump an index finger finds (F and J)
};

void paintKeyCap(QPainter &painter, const QRectF &box, const KeyCap &key);
// The radicals on a cap at `box`, as large as lets them all show, in the red of a lit cap or
// an unlit one.
void paintRadicals(QPainter &painter, const QRectF &box, const QString &radicals, bool lit);

// `key` drawn at `cell`'s size on the colour `around`, `box` inside `cell`, to be copied to `cell`.
QPixmap drawnKeyCap(const KeyCap &key, const QRect &cell, const QRectF &box, qreal ratio, const QColor &around);

// The colour of each finger's keys: the little fingers red, ring orange, middle yellow,
// index green on the left and blue, violet, pink, teal on the right; the thumbs tan.
QColor fingerColour(Finger finger);

// The colour around the keys.
QColor keyFrameColour();
// A key's face when nothing lights or shades it, and a home key's.
QColor keyFaceColour();
QColor homeKeyFaceColour();

} // namespace tavi
