// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The learner's calendar by this machine's clock: the local day of a moment, and today.

#include "review/calendar.h"

#include <QDateTime>

namespace tavi::platform {

// The day a moment (seconds since the epoch) falls on, by the time zone in force then.
inline Day localDayOf(std::int64_t seconds)
{
    return localDay(seconds, QDateTime::fromSecsSinceEpoch(seconds).offsetFromUtc());
}

inline Day today()
{
    return localDayOf(QDateTime::currentSecsSinceEpoch());
}

} // namespace tavi::platform
