// SPDX-License-Identifier: GPL-3.0-or-later
#include "lessons.h"

#include "gbkcheck.h"

#include <fstream>
#include <stdexcept>

namespace tavi::data {

namespace {

bool allGb2312(std::string_view text)
{
    for (std::size_t i = 0; i < text.size(); i += 2)
        if (!isGb2312Hanzi(text.substr(i, 2)))
            return false;
    return true;
}

// ASCII signs become their full-width forms (U+FF01 to U+FF5E); blanks go.
std::string fullWidth(const std::string &utf8)
{
    std::string out;
    for (const char c : utf8) {
        const auto b = static_cast<unsigned char>(c);
        if (b == ' ' || b == '\t' || b == '\r')
            continue;
        if (b >= 0x21 && b <= 0x7E) {
            const char32_t wide = 0xFF01 + (b - 0x21);
            out += static_cast<char>(0xE0 | (wide >> 12));
            out += static_cast<char>(0x80 | ((wide >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (wide & 0x3F));
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace

GbkString frequentCharacters(const std::vector<GbkString> &common, std::size_t count)
{
    GbkString text;
    for (const GbkString &character : common) {
        if (text.size() / 2 == count)
            break;
        if (isGb2312Hanzi(character))
            text += character;
    }
    return text;
}

GbkString frequentPhrases(const WubiData &wubi, const Engines &engines, int characters, std::size_t count)
{
    GbkString text;
    std::size_t taken = 0;
    for (const WubiEntry &e : wubi.tables.at(characters)) {
        if (taken == count)
            break;
        if (allGb2312(e.text) && engines.bothOffer(e.code, e.text)) {
            text += e.text;
            ++taken;
        }
    }
    return text;
}

GbkString joined(const std::vector<GbkString> &pieces)
{
    GbkString text;
    for (const GbkString &piece : pieces)
        text += piece;
    return text;
}

GbkString poemsText(const std::string &fortunePath)
{
    std::ifstream in(fortunePath);
    if (!in)
        throw std::runtime_error("cannot read " + fortunePath);
    GbkString text;
    std::string poem;
    std::string line;
    const auto finishPoem = [&] {
        if (const auto bytes = toDoubleByteGbk(fullWidth(poem)))
            text += *bytes;
        poem.clear();
    };
    while (std::getline(in, line)) {
        if (line == "%") {
            finishPoem();
            continue;
        }
        if (line.find('\x1b') != std::string::npos) // a coloured title or author line
            continue;
        poem += line;
    }
    finishPoem();
    return text;
}

} // namespace tavi::data
