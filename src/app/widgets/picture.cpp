// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture.h"

#include <QMouseEvent>
#include <QPainter>

namespace tavi {

Picture::Picture(Painter painter, QWidget *parent) : QWidget(parent), painter_(std::move(painter)) {}

void Picture::paintEvent(QPaintEvent *)
{
    if (!painter_)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter_(painter, rect());
}

void Picture::mouseMoveEvent(QMouseEvent *event)
{
    QWidget::mouseMoveEvent(event);
    emit hovered();
}

void Picture::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    emit pressed();
    emit pressedAt(event->position().toPoint());
}

} // namespace tavi
