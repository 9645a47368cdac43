// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/linefeed.h"

#include <algorithm>

namespace tavi {

int startBound(std::string_view text)
{
    // Rounds down, so a text of 0 or 1 bytes has bound 0.
    return byteLength(text) / 2;
}

int startFromDraw(int draw, int bound)
{
    int start = draw;
    if (start % 2 == 0)
        ++start;
    // With bound 9, a draw of 4 starts at 5, while a draw of 8 becomes 9, reaches the bound and
    // gives 0.
    return start >= bound ? 0 : start;
}

GbkString cutLine(std::string_view text, int &position, int lineLength, bool oddStarts)
{
    const int start = std::max(position, 1);
    GbkString line = substring(text, start, lineLength);
    position = start + lineLength;
    if (oddStarts && position % 2 == 0)
        ++position;
    // 0 tells the next call to begin again, because the max above turns it into 1.
    if (position > byteLength(text))
        position = 0;
    return line;
}

GbkString cutWords(std::string_view text, int &position, int lineLength)
{
    const int length = byteLength(text);
    int start = std::max(position, 1);
    while (start <= length && text[static_cast<std::size_t>(start - 1)] == ' ')
        ++start;
    const int end = std::min(length, start + lineLength - 1); // the line's last byte at most
    int last = end;
    // `end` used as a 0-based index is the byte after the line's last one, so this asks whether
    // the cut would fall inside a word.
    const bool inWord = end < length && text[static_cast<std::size_t>(end)] != ' ';
    if (inWord) {
        // The last blank within the line, 0-based from the line's start.
        const std::size_t blank =
            text.substr(static_cast<std::size_t>(start - 1), static_cast<std::size_t>(end - start + 1)).rfind(' ');
        // For "good morning" and length 8 the blank is at 4, so the line is "good" and the next
        // start is 6.
        if (blank != std::string_view::npos && blank > 0)
            last = start - 1 + static_cast<int>(blank); // the byte before the blank, 1-based
    }
    GbkString line = substring(text, start, last - start + 1);
    while (!line.empty() && line.back() == ' ')
        line.pop_back();
    position = last + 1;
    while (position <= length && text[static_cast<std::size_t>(position - 1)] == ' ')
        ++position;
    if (position > length)
        position = 0;
    return line;
}

Page cutPage(std::string_view text, int position, int lineLength)
{
    Page page;
    // cutLine moves `position` on by itself, so a text shorter than six lines repeats within the
    // page.
    for (GbkString &line : page.lines)
        line = cutLine(text, position, lineLength);
    page.nextPosition = position;
    return page;
}

} // namespace tavi
