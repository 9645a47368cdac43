#include "typing.h"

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
