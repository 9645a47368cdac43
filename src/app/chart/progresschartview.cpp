// SPDX-License-Identifier: GPL-3.0-or-later
// The chart module: the history window's chart drawn with Qt Charts, a line on the left
// axis and one on the right (speed and accuracy, or 击键 and 码长), over dates.

#include "progresschart.h"

#include <QChart>
#include <QChartView>
#include <QDateTimeAxis>
#include <QLineSeries>
#include <QValueAxis>

namespace {

using namespace tavi;

class ProgressChartView : public QChartView, public ProgressChart {
  public:
    explicit ProgressChartView(QWidget *parent) : QChartView(new QChart, parent)
    {
        chart()->setMargins(QMargins(4, 4, 4, 4));
        chart()->setBackgroundRoundness(0);
        setRenderHint(QPainter::Antialiasing);
    }

    QWidget *widget() override { return this; }

    void show(const std::vector<ProgressPoint> &points, const ProgressAxes &axes) override
    {
        QChart *drawn = chart();
        drawn->removeAllSeries();
        for (QAbstractAxis *axis : drawn->axes()) {
            drawn->removeAxis(axis); // handed back, not deleted
            delete axis;
        }
        drawn->legend()->setFont(axes.legendFont);

        QList<QPointF> lefts, rights;
        for (const ProgressPoint &point : points) {
            const auto at = static_cast<qreal>(point.msSinceEpoch);
            if (point.left >= 0)
                lefts.append({at, point.left});
            if (point.right >= 0)
                rights.append({at, point.right});
        }
        auto *time = new QDateTimeAxis;
        time->setTitleText(QStringLiteral("日期"));
        time->setFormat(axes.timeFormat);
        time->setRange(axes.from, axes.to);
        time->setTickCount(axes.timeTicks);
        time->setLabelsFont(axes.labelFont);
        time->setTitleFont(axes.labelFont);
        drawn->addAxis(time, Qt::AlignBottom);
        addLine(lefts, axes.left, Qt::AlignLeft, time, axes.labelFont);
        if (!axes.right.name.isEmpty())
            addLine(rights, axes.right, Qt::AlignRight, time, axes.labelFont);
    }

  private:
    // A line of values on its own axis, on the chart's side `side`.
    void addLine(const QList<QPointF> &values, const ValueAxis &axis, Qt::Alignment side, QDateTimeAxis *time,
                 const QFont &font)
    {
        auto *line = new QLineSeries;
        line->setName(axis.name);
        line->replace(values);
        line->setPointsVisible(values.size() < 40);
        chart()->addSeries(line);
        auto *scale = new QValueAxis;
        scale->setTitleText(axis.title);
        scale->setRange(0, axis.top);
        scale->setTickType(QValueAxis::TicksDynamic);
        scale->setTickAnchor(0);
        scale->setTickInterval(axis.step);
        scale->setLabelFormat(axis.labelFormat);
        scale->setLabelsFont(font);
        scale->setTitleFont(font);
        chart()->addAxis(scale, side);
        line->attachAxis(time);
        line->attachAxis(scale);
    }
};

} // namespace

extern "C" Q_DECL_EXPORT tavi::ProgressChart *tavi_makeProgressChart(QWidget *parent)
{
    return new ProgressChartView(parent);
}
