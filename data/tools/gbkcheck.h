// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the lessons and tables may hold, byte by byte.

#include "text/gbk.h"

#include <optional>
#include <string_view>

namespace tavi::data {

// A GB2312 Chinese character (levels 1 and 2).
inline bool isGb2312Hanzi(std::string_view two)
{
    if (two.size() != 2)
        return false;
    const auto lead = static_cast<unsigned char>(two[0]);
    const auto trail = static_cast<unsigned char>(two[1]);
    return lead >= 0xB0 && lead <= 0xF7 && trail >= 0xA1 && trail <= 0xFE;
}

// The UTF-8 text in GBK when every character of it is a double-byte GBK character.
inline std::optional<GbkString> toDoubleByteGbk(std::string_view utf8)
{
    GbkString bytes = utf8ToGbk(utf8);
    if (bytes.empty() || !isAllDoubleByte(bytes) || gbkToUtf8(bytes) != utf8)
        return std::nullopt;
    return bytes;
}

} // namespace tavi::data
