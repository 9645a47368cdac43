#include "clocktext.h"

#include <charconv>
#include <cstdio>

namespace tavi {

std::string clockText(long long elapsedSeconds)
{
    if (elapsedSeconds < 0)
        elapsedSeconds = 0;
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", elapsedSeconds / 3600, elapsedSeconds / 60 % 60,
                  elapsedSeconds % 60);
    return text;
}

ClockFields clockFields(std::string_view text)
{
    const auto number = [](std::string_view field) {
        int value = 0;
        const auto result = std::from_chars(field.data(), field.data() + field.size(), value);
        return result.ec == std::errc() && result.ptr == field.data() + field.size() ? value : 0;
    };
    ClockFields fields;
    const std::size_t first = text.find(':');
    const std::size_t second = first == std::string_view::npos ? first : text.find(':', first + 1);
    if (second == std::string_view::npos)
        return fields;
    fields.hours = number(text.substr(0, first));
    fields.minutes = number(text.substr(first + 1, second - first - 1));
    fields.seconds = number(text.substr(second + 1));
    return fields;
}

} // namespace tavi
