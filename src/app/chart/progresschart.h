// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The history window's chart of two figures over time (speed and accuracy; 击键 and 码长),
// as the program and the chart module both see it. Only the module uses Qt Charts: the
// program loads it when the history window first draws a chart, so Qt Charts and the
// OpenGL libraries behind it stay out of the program's start.

#include <QDateTime>
#include <QFont>
#include <QString>
#include <QWidget>
#include <vector>

namespace tavi {

// One exercise's two figures; a figure below 0 is not drawn (the exercise has none).
struct ProgressPoint {
    qint64 msSinceEpoch = 0;
    double left = -1;
    double right = -1;
};

// The scale and words of one value axis and of its line.
struct ValueAxis {
    QString name;  // the line's, in the legend
    QString title; // the axis's
    double top = 100, step = 20;
    QString labelFormat; // printf's, for a tick's value
};

// Everything of the chart but its points: the ranges, ticks and words of its axes.
struct ProgressAxes {
    QDateTime from, to;
    int timeTicks = 2;
    QString timeFormat;
    ValueAxis left, right;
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
