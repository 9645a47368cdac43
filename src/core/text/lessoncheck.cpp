// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/lessoncheck.h"

#include <algorithm>
#include <cstdio>

namespace tavi {

namespace {

bool isCode(std::string_view code)
{
    return !code.empty() && code.size() <= 4 &&
           std::all_of(code.begin(), code.end(), [](char c) { return c >= 'a' && c <= 'y'; });
}

std::string_view withoutFinalBreaks(std::string_view text)
{
    while (!text.empty() && (text.back() == '\r' || text.back() == '\n'))
        text.remove_suffix(1);
    return text;
}

// Calls `line` for each CR LF line; false as soon as one says false.
template <typename Check> bool everyLine(std::string_view text, Check line)
{
    while (!text.empty()) {
        const std::size_t end = text.find("\r\n");
        if (!line(text.substr(0, end)))
            return false;
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 2);
    }
    return true;
}

} // namespace

LessonProblem lessonProblem(LessonKind kind, std::string_view text)
{
    if (kind == LessonKind::WordList) {
        int lines = 0, entries = 0;
        everyLine(text, [&](std::string_view line) {
            lines += line.empty() ? 0 : 1;
            entries += isWordEntry(line) ? 1 : 0;
            return true;
        });
        if (entries == 0)
            return LessonProblem::NoEntries;
        return 2 * entries >= lines ? LessonProblem::None : LessonProblem::MostlyNotEntries;
    }
    text = withoutFinalBreaks(text);
    if (text.empty())
        return LessonProblem::Empty;
    if (kind == LessonKind::Chinese)
        return isAllDoubleByte(text) ? LessonProblem::None : LessonProblem::NotDoubleByte;
    const bool printable = std::all_of(text.begin(), text.end(), [](char c) { return c >= ' ' && c <= '~'; });
    return printable ? LessonProblem::None : LessonProblem::NotPrintableAscii;
}

bool isWordEntry(std::string_view line)
{
    const std::size_t star = line.find('*');
    if (star == std::string_view::npos)
        return false;
    const std::string_view word = line.substr(0, star), meaning = line.substr(star + 1);
    const auto printable = [](char c) { return c >= ' ' && c <= '~'; };
    const auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    if (!std::all_of(word.begin(), word.end(), printable) || !std::any_of(word.begin(), word.end(), letter))
        return false;
    if (meaning.empty())
        return false;
    for (std::size_t i = 0; i < meaning.size();) {
        const auto b = static_cast<unsigned char>(meaning[i]);
        if (b < 0x80 && printable(static_cast<char>(b))) {
            ++i;
        } else if (i + 1 < meaning.size() && isGbkLead(b) && isGbkTrail(static_cast<unsigned char>(meaning[i + 1]))) {
            i += 2;
        } else {
            return false;
        }
    }
    return true;
}

bool isUsableCodeTable(std::string_view text, int characters)
{
    const std::size_t keyLength = 2 * static_cast<std::size_t>(characters);
    const std::string_view filler = characters == 1 ? "     " : "";
    return !text.empty() && everyLine(text, [&](std::string_view line) {
        if (line.size() <= keyLength || !isAllDoubleByte(line.substr(0, keyLength)))
            return false;
        const std::string_view rest = line.substr(keyLength);
        std::string_view code = rest.substr(std::min(rest.size(), filler.size()));
        if (characters > 1 && code.ends_with('*'))
            code.remove_suffix(1);
        return rest.starts_with(filler) && isCode(code);
    });
}

bool isUsableShortCodeTable(std::string_view text)
{
    return !text.empty() && everyLine(text, [](std::string_view line) {
        if (line.size() < 4 || !isAllDoubleByte(line.substr(0, 2)) || line[2] != ' ')
            return false;
        for (std::string_view codes = line.substr(3); !codes.empty();) {
            const std::size_t blank = codes.find(' ');
            std::string_view code = codes.substr(0, blank);
            if (code.ends_with('*'))
                code.remove_suffix(1);
            if (!isCode(code))
                return false;
            codes = blank == std::string_view::npos ? std::string_view{} : codes.substr(blank + 1);
        }
        return true;
    });
}

std::string quotedForMessage(std::string_view gbk, int maxCharacters)
{
    std::string out;
    int characters = 0;
    for (std::size_t i = 0; i < gbk.size(); ++characters) {
        if (characters == maxCharacters)
            return out + "\xE2\x80\xA6"; // …
        const auto b = static_cast<unsigned char>(gbk[i]);
        if (b < 0x80) {
            out += b >= ' ' && b != 0x7F ? static_cast<char>(b) : '?';
            ++i;
        } else if (i + 1 < gbk.size() && isGbkLead(b) && isGbkTrail(static_cast<unsigned char>(gbk[i + 1]))) {
            out += gbkToUtf8(gbk.substr(i, 2));
            i += 2;
        } else {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", b);
            out += escaped;
            ++i;
        }
    }
    return out;
}

} // namespace tavi
