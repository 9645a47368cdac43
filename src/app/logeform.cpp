/*
 * Wraps one painted picture in a frameless window and, when the program shows it, fits the window
 * to the picture before placing it on the screen.
 */
#include "logeform.h"

#include "resources/pictures.h"
#include "widgets/placing.h"

#include <QShowEvent>

namespace tavi {

Tloge::Tloge() : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setWindowTitle(QStringLiteral("TaviType"));
    Image1 = new Picture([](QPainter &p, const QRect &r) { pictures::splashPicture(p, r); }, this);
    Image1->setAccessibleName(QStringLiteral("TaviType 正在载入"));
    Image1->resize(431, 268);
}

void Tloge::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A spontaneous show comes from the window system and leaves the window where it is.
    if (!event->spontaneous())
        FormShow();
}

void Tloge::FormShow()
{
    resize(Image1->size());
    Image1->move(0, 0);
    move(placedOnScreen(*this, splashOrigin));
}

} // namespace tavi
