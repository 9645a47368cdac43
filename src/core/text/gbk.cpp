// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/gbk.h"

#include <algorithm>
#include <cerrno>
#include <iconv.h>
#include <stdexcept>

namespace tavi {

GbkString substring(std::string_view s, int start, int count)
{
    const int length = byteLength(s);
    if (count <= 0 || start > length)
        return {};
    const int from = start < 1 ? 0 : start - 1;
    const int take = std::min(count, length - from);
    return GbkString(s.substr(static_cast<std::size_t>(from), static_cast<std::size_t>(take)));
}

int byteLength(std::string_view s)
{
    return static_cast<int>(s.size());
}

namespace {

// One converter per direction and thread, opened on first use: iconv_open is far
// slower than a conversion of one row.
class Converter {
  public:
    Converter(const char *to, const char *from) : handle_(iconv_open(to, from))
    {
        if (handle_ == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error(std::string("iconv cannot convert from ") + from + " to " + to);
    }
    ~Converter() { iconv_close(handle_); }
    Converter(const Converter &) = delete;
    Converter &operator=(const Converter &) = delete;

    // Converts `in`; each byte the source encoding rejects is replaced by `badByte`
    // (or dropped when it is empty) and conversion goes on after it.
    std::string convert(std::string_view in, std::string_view badByte)
    {
        iconv(handle_, nullptr, nullptr, nullptr, nullptr);
        std::string out;
        out.reserve(in.size() * 3 / 2 + 8);
        char *src = const_cast<char *>(in.data());
        std::size_t srcLeft = in.size();
        char buffer[1024];
        while (srcLeft > 0) {
            char *dst = buffer;
            std::size_t dstLeft = sizeof buffer;
            const std::size_t rc = iconv(handle_, &src, &srcLeft, &dst, &dstLeft);
            out.append(buffer, static_cast<std::size_t>(dst - buffer));
            if (rc != static_cast<std::size_t>(-1))
                continue;
            if (errno == E2BIG)
                continue;
            // EILSEQ or EINVAL (a sequence cut off at the end): skip one byte.
            out.append(badByte);
            ++src;
            --srcLeft;
            iconv(handle_, nullptr, nullptr, nullptr, nullptr);
        }
        return out;
    }

  private:
    iconv_t handle_;
};

} // namespace

std::string gbkToUtf8(std::string_view gbk)
{
    thread_local Converter decoder("UTF-8", "GB18030");
    return decoder.convert(gbk, " ");
}

GbkString utf8ToGbk(std::string_view utf8)
{
    thread_local Converter encoder("GB18030", "UTF-8");
    return encoder.convert(utf8, "");
}

std::string big5ToUtf8(std::string_view big5)
{
    thread_local Converter decoder("UTF-8", "BIG5");
    return decoder.convert(big5, " ");
}

std::string utf16ToUtf8(std::string_view utf16, bool bigEndian)
{
    thread_local Converter little("UTF-8", "UTF-16LE");
    thread_local Converter big("UTF-8", "UTF-16BE");
    return (bigEndian ? big : little).convert(utf16, "\xEF\xBF\xBD");
}

bool isValidUtf8(std::string_view s)
{
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        int extra = 0;
        char32_t cp = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if (c >= 0xC2 && c <= 0xDF) {
            extra = 1;
            cp = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            extra = 2;
            cp = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            extra = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        if (i + static_cast<std::size_t>(extra) >= s.size())
            return false;
        for (int k = 1; k <= extra; ++k) {
            const auto t = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if ((t & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (t & 0x3F);
        }
        const bool overlong = (extra == 2 && cp < 0x800) || (extra == 3 && cp < 0x10000);
        const bool surrogate = cp >= 0xD800 && cp <= 0xDFFF;
        if (overlong || surrogate || cp > 0x10FFFF)
            return false;
        i += static_cast<std::size_t>(extra) + 1;
    }
    return true;
}

bool isAllDoubleByte(std::string_view s)
{
    if (s.size() % 2 != 0)
        return false;
    for (std::size_t i = 0; i < s.size(); i += 2)
        if (!isGbkLead(static_cast<unsigned char>(s[i])) || !isGbkTrail(static_cast<unsigned char>(s[i + 1])))
            return false;
    return true;
}

int characterCount(std::string_view s)
{
    int count = 0;
    for (std::size_t i = 0; i < s.size(); ++count)
        i += isGbkLead(static_cast<unsigned char>(s[i])) && i + 1 < s.size() ? 2 : 1;
    return count;
}

std::vector<std::string_view> gbkCharacters(std::string_view s)
{
    std::vector<std::string_view> out;
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t n = isGbkLead(static_cast<unsigned char>(s[i])) && i + 1 < s.size() ? 2 : 1;
        out.push_back(s.substr(i, n));
        i += n;
    }
    return out;
}

std::string utf8Of(char32_t cp)
{
    std::string out;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}

} // namespace tavi
