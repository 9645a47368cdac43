// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise/report.h"

#include <cmath>

namespace tavi {

int minutesUsed(long long shownSeconds)
{
    int minutes = static_cast<int>(shownSeconds / 60);
    if (minutes <= 0)
        minutes = 1;
    if (shownSeconds % 60 >= 30)
        ++minutes;
    return minutes;
}

GbkString verdictFor(int speed, int wrong)
{
    const char *utf8 = nullptr;
    if (wrong >= 20)
        utf8 = "有太多的错误，应该继续练习！";
    else if (speed <= 0)
        utf8 = "你真糟糕,一个字也打不出来!";
    else if (speed <= 30)
        utf8 = "继续努力！";
    else if (speed <= 50)
        utf8 = "好！";
    else if (speed <= 60)
        utf8 = "良好！";
    else if (speed <= 100)
        utf8 = "优秀！";
    else
        utf8 = "高手！";
    return utf8ToGbk(utf8);
}

ReportFigures reportFigures(int right, int wrong, long long shownSeconds)
{
    ReportFigures figures;
    figures.right = right;
    figures.wrong = wrong;
    figures.total = right + wrong;
    figures.speed = figures.total / minutesUsed(shownSeconds);
    figures.verdict = verdictFor(figures.speed, wrong);
    return figures;
}

double unitsPerMinute(int units, std::int64_t keyMs, long long seconds)
{
    const double ms = keyMs > 0 ? static_cast<double>(keyMs) : 1000.0 * static_cast<double>(seconds);
    if (units <= 0 || ms <= 0)
        return 0;
    return std::round(units * 60000.0 / ms * 10) / 10;
}

} // namespace tavi
