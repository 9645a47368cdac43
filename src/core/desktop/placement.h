// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the program's windows go on the screen.

namespace tavi {

struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point &) const = default;
};

struct Size {
    int width = 0;
    int height = 0;
};

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// The main window: centred, 22 pixels above the vertical centre; on a screen exactly
// 640 pixels wide it fills the top-left corner instead.
Point mainWindowOrigin(Size screen, Size window);

// A dialog centred over its owner window, `extraDown` pixels lower (halves round toward zero).
Point centredOver(Rect owner, Size box, int extraDown = 0);

// The splash window: centred, 40 pixels above the vertical centre.
Point splashOrigin(Size screen, Size window);

} // namespace tavi
