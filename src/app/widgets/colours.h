// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's named colours.

#include <QColor>

namespace tavi::colours {

inline QColor face3DLight()
{
    return {227, 227, 227};
} // the light face of raised controls
inline QColor skyBlue()
{
    return {0xA6, 0xCA, 0xF0};
}
inline QColor windowText()
{
    return {0, 0, 0};
}
inline QColor hover()
{
    return {0, 0, 255};
}
inline QColor rowBackground()
{
    return {0, 128, 192};
}
inline QColor mark()
{
    return {255, 0, 0};
}

} // namespace tavi::colours
