// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise/rowinput.h"

namespace tavi {

GbkString chineseRowCharacter(std::string_view ch)
{
    if (ch == " ")
        return {};
    // GBK's row A3 holds the full-width forms of ASCII 0x21..0x7E in the same order.
    if (ch.size() == 1 && ch[0] > ' ' && ch[0] < '\x7F')
        return GbkString{'\xA3', static_cast<char>(ch[0] + 0x80)};
    if (ch.size() > 2)
        return {};
    return GbkString(ch);
}

} // namespace tavi
