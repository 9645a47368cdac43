// SPDX-License-Identifier: GPL-3.0-or-later
#include "splashwindow.h"

#include "resources/pictures.h"
#include "widgets/placing.h"

#include <QShowEvent>

namespace tavi {

SplashWindow::SplashWindow() : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setWindowTitle(QStringLiteral("TaviType"));
    picture_ = new Picture([](QPainter &p, const QRect &r) { pictures::splashPicture(p, r); }, this);
    picture_->setObjectName(QStringLiteral("picture"));
    picture_->setAccessibleName(QStringLiteral("TaviType 正在载入"));
    picture_->resize(431, 268);
}

void SplashWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        layOut();
}

void SplashWindow::layOut()
{
    resize(picture_->size());
    picture_->move(0, 0);
    move(placedOnScreen(*this, splashOrigin));
}

} // namespace tavi
