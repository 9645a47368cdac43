#pragma once
// What the lessons and tables may hold, byte by byte.

#include "gbk.h"

#include <optional>
#include <string_view>

namespace tavi::data {

inline bool isGbkLead(unsigned char b)
{
    return b >= 0x81 && b <= 0xFE;
}
inline bool isGbkTrail(unsigned char b)
{
    return b >= 0x40 && b <= 0xFE && b != 0x7F;
}

// True when `s` is nothing but double-byte GBK characters.
inline bool isAllDoubleByte(std::string_view s)
{
    if (s.size() % 2 != 0)
        return false;
    for (std::size_t i = 0; i < s.size(); i += 2)
        if (!isGbkLead(static_cast<unsigned char>(s[i])) || !isGbkTrail(static_cast<unsigned char>(s[i + 1])))
            return false;
    return true;
}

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
