// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise/radicaldrill.h"

#include "exercise/typing.h"

namespace tavi {

GbkString drawRadicalRow(const RadicalTable &table, Random &random)
{
    GbkString row;
    for (int i = 0; i < kRadicalRowLength; ++i)
        row += table[static_cast<std::size_t>(random.below(static_cast<int>(table.size())))].radical;
    return row;
}

Counts countRadicalMarks(std::string_view marks, std::string_view row)
{
    return countRow(marks, row);
}

RadicalDrill::RadicalDrill(const RadicalTable &table, Random &random, std::int64_t startMs)
    : Exercise(startMs), table_(table), random_(&random)
{
    newRow();
}

RadicalDrill::RadicalDrill(const RadicalTable &table, std::vector<GbkString> rows, std::int64_t startMs)
    : Exercise(startMs), table_(table), rows_(rows.rbegin(), rows.rend())
{
    newRow();
}

GbkString RadicalDrill::hint() const
{
    const Radical *entry = table_.find(radical());
    return entry ? entry->hint() : GbkString();
}

void RadicalDrill::answer(const GbkString &typed, std::int64_t nowMs)
{
    const GbkString asked = radical();
    const Radical *entry = table_.find(asked);
    const bool right = entry && typed == entry->keyText();
    marks_ += right ? asked : GbkString(kRadicalCross);
    record(nowMs, asked, typed, right);
    if (byteLength(marks_) >= byteLength(row_)) {
        countRow();
        done_ = !random_ && rows_.empty();
        if (!done_)
            newRow();
    }
}

void RadicalDrill::back()
{
    if (!marks_.empty())
        marks_.resize(marks_.size() - 2);
}

void RadicalDrill::newRow()
{
    if (random_) {
        row_ = drawRadicalRow(table_, *random_);
    } else if (!rows_.empty()) { // the last row stays until the drill ends
        row_ = std::move(rows_.back());
        rows_.pop_back();
    }
    marks_.clear();
}

void RadicalDrill::countRow()
{
    add(countRadicalMarks(marks_, row_));
    marks_.clear(); // counted: a second count finds nothing more
}

} // namespace tavi
