// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The faces the program draws with. Model lines, their red marks and the rows must
// agree cell for cell, so they use a face in which every Chinese character and
// full-width sign is exactly twice as wide as an ASCII character.

#include <QFont>

namespace tavi::fonts {

inline constexpr const char *kCjkFamily = "AR PL UMing CN";

// Point sizes are turned into pixels at 96 dots per inch, so the layout does not move
// with the screen's resolution.
constexpr int pixelsForPoints(int points)
{
    return points * 96 / 72;
}

QFont cjk(int pixelSize);
QFont latin(int pixelSize, bool bold = false);
QFont kai(int pixelSize); // the brush-like face of the report's verdict

// Codes and English text: a monospace face in which l, 1, I, 0 and O differ. A Chinese
// character among them comes from the CJK face.
QFont mono(int pixelSize);
// The largest monospace face up to `maxPixelSize` whose cells are no wider than
// `cellPixels`, so an English line fits the row its Chinese lines fill.
QFont monoForCells(int cellPixels, int maxPixelSize);

// True when every full-width sample advances exactly twice as far as every ASCII one.
bool drawsCjkDoubleWidth(const QFont &font);

} // namespace tavi::fonts
