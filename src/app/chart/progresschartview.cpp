// The chart module: the history window's chart drawn with Qt Charts, a line of speed on the
// left axis and one of accuracy on the right, over dates.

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

        auto *speed = new QLineSeries;
        auto *accuracy = new QLineSeries;
        speed->setName(QStringLiteral("速度"));
        accuracy->setName(QStringLiteral("正确率"));
        QList<QPointF> speeds, accuracies;
        speeds.reserve(static_cast<qsizetype>(points.size()));
        accuracies.reserve(static_cast<qsizetype>(points.size()));
        for (const ProgressPoint &point : points) {
            const auto at = static_cast<qreal>(point.msSinceEpoch);
            speeds.append({at, static_cast<qreal>(point.speed)});
            if (point.accuracy >= 0)
                accuracies.append({at, point.accuracy});
        }
        speed->replace(speeds);
        accuracy->replace(accuracies);
        drawn->addSeries(speed);
        drawn->addSeries(accuracy);

        auto *time = new QDateTimeAxis;
        time->setTitleText(QStringLiteral("日期"));
        time->setFormat(axes.timeFormat);
        time->setRange(axes.from, axes.to);
        time->setTickCount(axes.timeTicks);
        auto *speedAxis = new QValueAxis;
        speedAxis->setTitleText(axes.speedTitle);
        speedAxis->setRange(0, axes.speedTop);
        speedAxis->setTickType(QValueAxis::TicksDynamic);
        speedAxis->setTickAnchor(0);
        speedAxis->setTickInterval(axes.speedStep);
        speedAxis->setLabelFormat(QStringLiteral("%d"));
        auto *accuracyAxis = new QValueAxis;
        accuracyAxis->setTitleText(QStringLiteral("正确率"));
        accuracyAxis->setRange(0, 100);
        accuracyAxis->setTickType(QValueAxis::TicksDynamic);
        accuracyAxis->setTickAnchor(0);
        accuracyAxis->setTickInterval(20);
        accuracyAxis->setLabelFormat(QStringLiteral("%d%%"));
        for (QAbstractAxis *axis : std::initializer_list<QAbstractAxis *>{time, speedAxis, accuracyAxis}) {
            axis->setLabelsFont(axes.labelFont);
            axis->setTitleFont(axes.labelFont);
        }
        drawn->addAxis(time, Qt::AlignBottom);
        drawn->addAxis(speedAxis, Qt::AlignLeft);
        drawn->addAxis(accuracyAxis, Qt::AlignRight);
        for (QLineSeries *series : {speed, accuracy}) {
            series->attachAxis(time);
            series->setPointsVisible(series->count() < 40);
        }
        speed->attachAxis(speedAxis);
        accuracy->attachAxis(accuracyAxis);
    }
};

} // namespace

extern "C" Q_DECL_EXPORT tavi::ProgressChart *tavi_makeProgressChart(QWidget *parent)
{
    return new ProgressChartView(parent);
}
