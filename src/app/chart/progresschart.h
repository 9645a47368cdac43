#pragma once
// The history window's chart of speed and accuracy over time, as the program and the chart
// module both see it. Only the module uses Qt Charts: the program loads it when the history
// window first draws a chart, so Qt Charts and the OpenGL libraries behind it stay out of
// the program's start.

#include <QDateTime>
#include <QFont>
#include <QString>
#include <QWidget>
#include <vector>

namespace tavi {

struct ProgressPoint {
    qint64 msSinceEpoch = 0;
    int speed = 0;
    double accuracy = -1; // percent; below 0 when the exercise asked for nothing
};

// Everything of the chart but its points: the ranges, ticks and words of its axes.
struct ProgressAxes {
    QDateTime from, to;
    int timeTicks = 2;
    QString timeFormat;
    int speedTop = 100, speedStep = 20;
    QString speedTitle;
    QFont labelFont, legendFont;
};

class ProgressChart {
  public:
    virtual ~ProgressChart() = default;
    // The chart's widget, owned by the parent it was made with.
    virtual QWidget *widget() = 0;
    virtual void show(const std::vector<ProgressPoint> &points, const ProgressAxes &axes) = 0;
};

// The module's one entry point: a chart made as a child of `parent`.
using MakeProgressChart = ProgressChart *(*)(QWidget *parent);
inline constexpr const char *kMakeProgressChartSymbol = "tavi_makeProgressChart";

} // namespace tavi
