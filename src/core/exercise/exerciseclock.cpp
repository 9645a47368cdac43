// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise/exerciseclock.h"

#include <cstdio>

namespace tavi {

std::string clockText(long long elapsedSeconds)
{
    if (elapsedSeconds < 0)
        elapsedSeconds = 0;
    char text[32];
    // Hours run on past a day: 90061 seconds give "25:01:01". The longest result has 22
    // characters, so the buffer holds it.
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", elapsedSeconds / 3600, elapsedSeconds / 60 % 60,
                  elapsedSeconds % 60);
    return text;
}

} // namespace tavi
