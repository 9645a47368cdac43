// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendarview.h"

#include "colours.h"

#include <QMouseEvent>
#include <QPainter>

namespace tavi {

namespace {

constexpr int kSquare = 9, kStep = 11; // a day's square and the pitch of the grid
constexpr int kLeft = 26, kTop = 18;   // room for the weekdays and the months

// Nothing, then greens deepening towards twice the goal, as code forges colour commits.
QColor colourOfLevel(int level)
{
    static const QColor kLevels[] = {QColor(0xeb, 0xed, 0xf0), QColor(0x9b, 0xe9, 0xa8), QColor(0x40, 0xc4, 0x63),
                                     QColor(0x30, 0xa1, 0x4e), QColor(0x21, 0x6e, 0x39)};
    return kLevels[std::clamp(level, 0, 4)];
}

} // namespace

CalendarView::CalendarView(QWidget *parent) : QWidget(parent)
{
    setMouseTracking(true);
}

void CalendarView::show(const PracticeCalendar &calendar)
{
    calendar_ = calendar;
    setAccessibleName(QStringLiteral("练习日历：连续 %1 天，最长 %2 天")
                          .arg(calendar.streaks().current)
                          .arg(calendar.streaks().longest));
    update();
}

QRect CalendarView::squareOf(Day day) const
{
    if (!calendar_ || day < calendar_->first() || day > calendar_->today())
        return {};
    const int week = static_cast<int>((day - calendar_->first()) / 7);
    return {kLeft + week * kStep, kTop + weekdayOf(day) * kStep, kSquare, kSquare};
}

void CalendarView::paintEvent(QPaintEvent *)
{
    if (!calendar_)
        return;
    QPainter painter(this);
    painter.setPen(colours::windowText());
    QFont small = font();
    small.setPixelSize(10);
    painter.setFont(small);
    const char *const weekdays[] = {"一", "三", "五"};
    for (int row = 0; row < 3; ++row)
        painter.drawText(QRect(0, kTop + row * 2 * kStep - 2, kLeft - 4, kStep + 2), Qt::AlignRight | Qt::AlignVCenter,
                         QString::fromUtf8(weekdays[row]));
    int lastMonth = 0;
    for (Day day = calendar_->first(); day <= calendar_->today(); ++day) {
        const QRect square = squareOf(day);
        painter.fillRect(square, colourOfLevel(calendar_->level(day)));
        const CalendarDate date = dateOf(day);
        // A month is named above the week its first Monday is in.
        if (weekdayOf(day) == 0 && date.month != lastMonth && date.day <= 7) {
            lastMonth = date.month;
            painter.drawText(QPoint(square.left(), kTop - 5), QStringLiteral("%1月").arg(date.month));
        }
    }
    const QRect today = squareOf(calendar_->today()).adjusted(-1, -1, 0, 0);
    painter.setPen(colours::windowText());
    painter.drawRect(today);
    // The legend, under the grid's right end: from nothing to twice the goal.
    const int legendTop = kTop + 7 * kStep + 4;
    int x = kLeft + calendar_->weeks() * kStep - 5 * kStep - 20;
    painter.drawText(QRect(x - 40, legendTop - 2, 36, kStep + 4), Qt::AlignRight | Qt::AlignVCenter,
                     QStringLiteral("少"));
    for (int level = 0; level <= 4; ++level, x += kStep)
        painter.fillRect(QRect(x, legendTop, kSquare, kSquare), colourOfLevel(level));
    painter.drawText(QRect(x + 2, legendTop - 2, 20, kStep + 4), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("多"));
}

void CalendarView::mouseMoveEvent(QMouseEvent *event)
{
    if (!calendar_)
        return;
    const QPoint at = event->position().toPoint() - QPoint(kLeft, kTop);
    const Day day = calendar_->first() + (at.x() / kStep) * 7 + at.y() / kStep;
    const bool onDay = at.x() >= 0 && at.y() >= 0 && at.y() < 7 * kStep && squareOf(day).isValid();
    const QString text = onDay ? QString::fromStdString(calendar_->dayText(day)) : QString();
    setToolTip(text);
    emit dayPointed(text);
}

void CalendarView::leaveEvent(QEvent *)
{
    emit dayPointed({});
}

} // namespace tavi
