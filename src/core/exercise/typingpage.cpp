// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise/typingpage.h"

#include "text/linefeed.h"

#include <algorithm>

namespace tavi {

TypingPage::TypingPage(GbkString text, PageShape shape, int start, std::int64_t startMs)
    : Exercise(startMs), text_(std::move(text)), shape_(shape), position_(start),
      rows_(static_cast<std::size_t>(shape.rows))
{
    nextPage();
}

int TypingPage::randomStart(std::string_view text, const std::function<int(int)> &below)
{
    const int bound = startBound(text);
    return startFromDraw(below(bound), bound);
}

bool TypingPage::endsWith(int row) const
{
    return textEnded_ && (row == shape_.rows || line(row + 1).empty());
}

GbkString TypingPage::lineAfter(int row) const
{
    if (row < shape_.rows)
        return line(row + 1);
    if (textEnded_)
        return {};
    int nextPage = position_;
    return cutNext(nextPage);
}

GbkString TypingPage::cutNext(int &position) const
{
    return shape_.wholeWords ? cutWords(text_, position, shape_.lineLength)
                             : cutLine(text_, position, shape_.lineLength, shape_.oddStarts);
}

void TypingPage::nextPage()
{
    tally_.newPage();
    for (Row &row : rows_) {
        typedBefore_ += substring(row.line, 1, row.countedBytes);
        const int start = (std::max(position_, 1) - 1) / shape_.unitBytes;
        GbkString line = textEnded_ ? GbkString() : cutNext(position_);
        row = {std::move(line), start, {}, {}, 0};
        // Past its end a text starts again, unless it is typed once.
        textEnded_ = textEnded_ || (shape_.once && position_ == 0);
    }
    activeRow_ = 1;
}

void TypingPage::judge(int row, std::string_view typed, std::int64_t nowMs)
{
    Row &r = rows_.at(index(row));
    const RowChange change = changedUnits(r.judged, typed, shape_.unitBytes);
    const int unit = shape_.unitBytes;
    r.overlay = substring(r.overlay, 1, change.from * unit);
    std::vector<JudgedUnit> units = judgeUnits(typed, r.line, change.from * unit, unit);
    for (std::size_t i = 0; i < units.size(); ++i) {
        JudgedUnit &judged = units[i];
        r.overlay += overlayOf(judged, unit);
        if (static_cast<int>(i) < change.putIn) {
            const int place = judged.expected.empty() ? -1 : r.start + change.from + static_cast<int>(i);
            record(nowMs, std::move(judged.expected), std::move(judged.typed), judged.right, place);
        }
    }
    r.overlay = substring(r.overlay, 1, byteLength(typed)); // half a unit typed: half a mark
    r.judged.assign(typed);
}

GbkString TypingPage::count(int row, std::string_view typed)
{
    activeRow_ = row;
    add(tally_.recount(row, countRow(typed, line(row), shape_.unitBytes)));
    Row &r = rows_.at(index(row));
    r.countedBytes = std::min(byteLength(typed), byteLength(r.line));
    return substring(typed, 1, r.countedBytes);
}

GbkString TypingPage::typedModelText() const
{
    GbkString text = typedBefore_;
    for (const Row &row : rows_)
        text += substring(row.line, 1, row.countedBytes);
    return text;
}

} // namespace tavi
