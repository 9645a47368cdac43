// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise/typing.h"

#include <algorithm>

namespace tavi {

std::vector<JudgedUnit> judgeUnits(std::string_view typed, std::string_view model, int from, int unitBytes)
{
    std::vector<JudgedUnit> units;
    for (int i = from + 1; i <= byteLength(typed); i += unitBytes) {
        JudgedUnit unit{substring(model, i, unitBytes), substring(typed, i, unitBytes)};
        unit.right = unit.typed == unit.expected;
        units.push_back(std::move(unit));
    }
    return units;
}

GbkString overlayOf(const JudgedUnit &unit, int unitBytes)
{
    if (!unit.right)
        return unit.expected;
    return GbkString(unitBytes == 2 ? kRightMark : std::string_view(" "));
}

RowChange changedUnits(std::string_view before, std::string_view after, int unitBytes)
{
    // A last unit may be cut short (half a character typed): it is a unit of its own.
    const auto units = [unitBytes](std::string_view text) { return (byteLength(text) + unitBytes - 1) / unitBytes; };
    const auto unitOf = [unitBytes](std::string_view text, int k) {
        return text.substr(static_cast<std::size_t>(k * unitBytes), static_cast<std::size_t>(unitBytes));
    };
    const int old = units(before), now = units(after);
    int same = 0;
    while (same < old && same < now && unitOf(before, same) == unitOf(after, same))
        ++same;
    int kept = 0; // units at the end that only moved
    while (kept < std::min(old, now) - same && unitOf(before, old - 1 - kept) == unitOf(after, now - 1 - kept))
        ++kept;
    return {same, now - same - kept};
}

Counts countRow(std::string_view typed, std::string_view model, int unitBytes)
{
    Counts counts;
    for (int i = 1; i <= byteLength(typed); i += unitBytes) {
        if (substring(model, i, unitBytes) == substring(typed, i, unitBytes))
            ++counts.right;
        else
            ++counts.wrong;
    }
    return counts;
}

Counts RowTally::recount(int row, const Counts &now)
{
    Counts &before = counted_.at(static_cast<std::size_t>(row - 1));
    const Counts change{now.right - before.right, now.wrong - before.wrong};
    before = now;
    return change;
}

} // namespace tavi
