#include "exercise/radicaldrill.h"

namespace tavi {

RadicalDrill::RadicalDrill(const Table &table, Random &random, std::int64_t startMs)
    : Exercise(startMs), table_(table), random_(&random)
{
    newRow();
}

RadicalDrill::RadicalDrill(const Table &table, std::vector<GbkString> rows, std::int64_t startMs)
    : Exercise(startMs), table_(table), rows_(rows.rbegin(), rows.rend())
{
    newRow();
}

const GbkString *RadicalDrill::entryOf(std::string_view radical) const
{
    const int found = findRadical(table_, radical);
    return found < 0 ? nullptr : &table_[static_cast<std::size_t>(found)];
}

GbkString RadicalDrill::hint() const
{
    const GbkString *entry = entryOf(radical());
    return entry ? radicalHintOf(*entry) : GbkString();
}

void RadicalDrill::answer(const GbkString &typed, std::int64_t nowMs)
{
    const GbkString asked = radical();
    const GbkString *entry = entryOf(asked);
    const bool right = entry && typed == keyOf(*entry);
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
