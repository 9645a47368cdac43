// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The placement rules of the core, for Qt widgets.

#include "desktop/placement.h"

#include <QScreen>
#include <QWidget>

namespace tavi {

// `box` centred over the window `owner`, `extraDown` pixels lower.
inline QPoint centredOverWindow(const QWidget &owner, QSize box, int extraDown = 0)
{
    const QRect o = owner.geometry();
    const Point at = centredOver({o.x(), o.y(), o.width(), o.height()}, {box.width(), box.height()}, extraDown);
    return {at.x, at.y};
}

// Where `rule` puts `window` on its screen.
inline QPoint placedOnScreen(const QWidget &window, Point (*rule)(Size screen, Size window))
{
    const QRect screen = window.screen()->geometry();
    const Point at = rule({screen.width(), screen.height()}, {window.width(), window.height()});
    return {screen.x() + at.x, screen.y() + at.y};
}

} // namespace tavi
