// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The last year's days as a grid, a column a week (Monday at the top), each day's square
// coloured by the time practised against the goal, the months named above. Pointing at a
// day tells what was practised on it.

#include "practice/practicecalendar.h"

#include <QWidget>
#include <functional>

namespace tavi {

class CalendarView : public QWidget {
    Q_OBJECT
  public:
    explicit CalendarView(QWidget *parent = nullptr);

    // The calendar shown; the view keeps a copy.
    void show(const PracticeCalendar &calendar);
    // The square of a day, in the view's coordinates; empty for a day not shown.
    QRect squareOf(Day day) const;

  signals:
    void dayPointed(const QString &text); // what the day under the pointer held

  protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

  private:
    std::optional<PracticeCalendar> calendar_;
};

} // namespace tavi
