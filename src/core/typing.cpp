#include "typing.h"

namespace tavi {

GbkString judgedOverlay(const GbkString &overlay, std::string_view typed, std::string_view model, int unitBytes)
{
    GbkString result = overlay;
    const int from = byteLength(overlay);
    const int added = byteLength(typed) - from;
    if (added > 0) {
        const GbkString typedPart = substring(typed, from + 1, added);
        const GbkString modelPart = substring(model, from + 1, added);
        for (int i = 1; i <= byteLength(typedPart); i += unitBytes) {
            const GbkString t = substring(typedPart, i, unitBytes);
            const GbkString m = substring(modelPart, i, unitBytes);
            if (t == m)
                result += unitBytes == 2 ? kRightMark : std::string_view(" ");
            else
                result += m;
        }
    }
    return substring(result, 1, byteLength(typed));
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
