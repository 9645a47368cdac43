// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Texts inside the program are byte strings in the GBK code page: lengths and positions
// count bytes, and a Chinese character is two of them. Unicode appears only where a
// widget draws a text or a key delivers one.

#include <string>
#include <string_view>
#include <vector>

namespace tavi {

using GbkString = std::string;

// The program's substring: `start` is 1-based, a start below 1 counts as 1 without
// shortening the count, a count of 0 or less or a start past the end gives "", and the
// result stops at the end of `s`.
GbkString substring(std::string_view s, int start, int count);

// Byte length as the int the program's positions use.
int byteLength(std::string_view s);

// GBK (read as GB18030, which agrees with GBK on every GBK character and gives the
// radicals of the user-defined area their real characters) to UTF-8. A byte that is not
// part of a character becomes one blank, so whatever follows keeps its column.
std::string gbkToUtf8(std::string_view gbk);

// UTF-8 to GBK bytes (GB18030 for characters outside GBK). Invalid UTF-8 bytes are dropped.
GbkString utf8ToGbk(std::string_view utf8);

// Text in another encoding as UTF-8: Big5 (a byte it rejects becomes a space), UTF-16
// without its byte-order mark (`bigEndian` or little; a broken unit becomes U+FFFD).
std::string big5ToUtf8(std::string_view big5);
std::string utf16ToUtf8(std::string_view utf16, bool bigEndian);

// The bytes of a double-byte GBK character: a lead byte, then a trail byte.
inline bool isGbkLead(unsigned char b)
{
    return b >= 0x81 && b <= 0xFE;
}
inline bool isGbkTrail(unsigned char b)
{
    return b >= 0x40 && b <= 0xFE && b != 0x7F;
}

// The characters of `s`: a lead byte and the byte after it make one, any other byte one.
int characterCount(std::string_view s);
std::vector<std::string_view> gbkCharacters(std::string_view s);

// One Unicode code point in UTF-8.
std::string utf8Of(char32_t codePoint);

// True when `s` is nothing but double-byte GBK characters (the empty text included).
bool isAllDoubleByte(std::string_view s);

// Whether `s` is one Chinese character: two GBK bytes outside the rows of symbols (A1 to
// A9: punctuation, full-width letters and digits, kana, box drawing).
inline bool isHanzi(std::string_view s)
{
    if (s.size() != 2)
        return false;
    const auto lead = static_cast<unsigned char>(s[0]);
    return isGbkLead(lead) && isGbkTrail(static_cast<unsigned char>(s[1])) && !(lead >= 0xA1 && lead <= 0xA9);
}

// True when `s` is well-formed UTF-8.
bool isValidUtf8(std::string_view s);

} // namespace tavi
