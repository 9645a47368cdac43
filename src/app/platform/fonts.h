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

// True when every full-width sample advances exactly twice as far as every ASCII one.
bool drawsCjkDoubleWidth(const QFont &font);

} // namespace tavi::fonts
