#include "text/linefeed.h"

#include <algorithm>

namespace tavi {

int startBound(std::string_view text)
{
    return byteLength(text) / 2;
}

int startFromDraw(int draw, int bound)
{
    int start = draw;
    if (start % 2 == 0)
        ++start;
    return start >= bound ? 0 : start;
}

GbkString cutLine(std::string_view text, int &position, int lineLength, bool oddStarts)
{
    const int start = std::max(position, 1);
    GbkString line = substring(text, start, lineLength);
    position = start + lineLength;
    if (oddStarts && position % 2 == 0)
        ++position;
    if (position > byteLength(text))
        position = 0;
    return line;
}

Page cutPage(std::string_view text, int position, int lineLength)
{
    Page page;
    for (GbkString &line : page.lines)
        line = cutLine(text, position, lineLength);
    page.nextPosition = position;
    return page;
}

} // namespace tavi
