#include "typingpage.h"

#include "linefeed.h"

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

GbkString TypingPage::lineAfter(int row) const
{
    if (row < shape_.rows)
        return line(row + 1);
    int nextPage = position_;
    return cutLine(text_, nextPage, shape_.lineLength, shape_.oddStarts);
}

void TypingPage::nextPage()
{
    tally_.newPage();
    for (Row &row : rows_)
        row = {cutLine(text_, position_, shape_.lineLength, shape_.oddStarts), {}, 0};
    activeRow_ = 1;
}

void TypingPage::judge(int row, std::string_view typed, std::int64_t nowMs)
{
    Row &r = rows_.at(index(row));
    const int length = byteLength(typed);
    r.judgedBytes = std::min(r.judgedBytes, length);
    r.overlay = substring(r.overlay, 1, r.judgedBytes);
    for (JudgedUnit &unit : judgeUnits(typed, r.line, r.judgedBytes, shape_.unitBytes)) {
        r.overlay += overlayOf(unit, shape_.unitBytes);
        record(nowMs, std::move(unit.expected), std::move(unit.typed), unit.right);
    }
    r.overlay = substring(r.overlay, 1, length); // half a unit typed: half a mark
    r.judgedBytes = length;
}

GbkString TypingPage::count(int row, std::string_view typed)
{
    activeRow_ = row;
    add(tally_.recount(row, countRow(typed, line(row), shape_.unitBytes)));
    return substring(typed, 1, std::min(byteLength(typed), byteLength(line(row))));
}

} // namespace tavi
