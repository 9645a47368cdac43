// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture drawn by the program, crisp at any device-pixel ratio because it is painted
// anew for every paint event. It reports mouse presses on it.

#include <QWidget>
#include <functional>

namespace tavi {

class Picture : public QWidget {
    Q_OBJECT
  public:
    using Painter = std::function<void(QPainter &, const QRect &)>;
    explicit Picture(Painter painter, QWidget *parent = nullptr);

  signals:
    void pressed();
    void pressedAt(QPoint where); // the same, with where in the picture
    void hovered(); // the pointer moved over the picture (with mouse tracking on)

  protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

  private:
    Painter painter_;
};

} // namespace tavi
