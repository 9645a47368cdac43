// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise/worddrill.h"

#include "text/lessoncheck.h"

#include <algorithm>

namespace tavi {

WordDrill::WordDrill(TextStore list, int start, std::int64_t startMs)
    : Exercise(startMs), list_(std::move(list)), position_(start)
{
    showEntry();
    // A start on a line that is no entry goes on to the next entry: there is always a word.
    for (int tried = 1; word_.empty() && tried < entryCount(); ++tried)
        next();
}

void WordDrill::answer(const GbkString &typed, std::int64_t nowMs)
{
    const bool right = typed == word_;
    mark_ = right ? "\xA1\xCC" : "\xA1\xC1"; // √ ×
    add(right ? Counts{1, 0} : Counts{0, 1});
    record(nowMs, word_, typed, right);
    next();
}

void WordDrill::previous()
{
    position_ = position_ > 0 ? position_ - 1 : std::max(entryCount() - 1, 0);
    showEntry();
}

void WordDrill::next()
{
    ++position_;
    showEntry();
}

void WordDrill::showEntry()
{
    if (position_ >= entryCount())
        position_ = 0;
    const GbkString line = list_.line(position_);
    if (!isWordEntry(line))
        return;
    const std::size_t star = line.find('*');
    word_ = line.substr(0, star);
    meaning_ = line.substr(star + 1);
}

} // namespace tavi
