#pragma once
// The exercise clock's text, "H:MM:SS", and what is read back from it. The report works
// out the speed from the same text, so both sides read the fields by their colons.

#include <string>
#include <string_view>

namespace tavi {

struct ClockFields {
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
};

// Elapsed whole seconds as hours (no leading zero, any number of digits), minutes and
// seconds; a negative time shows as 0:00:00.
std::string clockText(long long elapsedSeconds);

// The fields of a clock text; a field that is missing or not a number reads as 0.
ClockFields clockFields(std::string_view text);

} // namespace tavi
