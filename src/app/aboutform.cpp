#include "aboutform.h"

#include "main/form1.h"
#include "platform/desktop.h"
#include "resources/pictures.h"
#include "widgets/placing.h"

#include <QShowEvent>

namespace tavi {

namespace {
constexpr int kTitleHeight = 26;
} // namespace

Tabout::Tabout(TForm1 &form1) : QDialog(&form1, Qt::Dialog | Qt::FramelessWindowHint), form1_(form1)
{
    setModal(true);
    setWindowTitle(QStringLiteral("关于 TaviType"));
    Image1 = new Picture(
        [](QPainter &p, const QRect &r) { pictures::titleStrip(p, r, QStringLiteral("关于 TaviType")); }, this);
    Image1->setAccessibleName(QStringLiteral("关于 TaviType"));
    connect(Image1, &Picture::pressed, this, [this] { desktop::startWindowMove(this); });
    Image2 = new Picture([](QPainter &p, const QRect &r) { pictures::aboutPicture(p, r); }, this);
    Image2->setAccessibleName(QStringLiteral("TaviType 中英文打字练习"));
    Image2->setCursor(Qt::PointingHandCursor);
    connect(Image2, &Picture::pressed, this, &Tabout::Image2Click);
    clo = new GlyphButton(pictures::Glyph::Close, QStringLiteral("关闭"), false, this);
    connect(clo, &QAbstractButton::clicked, this, &Tabout::cloClick);
}

void Tabout::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void Tabout::FormShow()
{
    setFixedSize(416, 255);
    Image1->setGeometry(0, 0, width(), kTitleHeight);
    Image2->setGeometry(0, kTitleHeight, width(), height() - kTitleHeight);
    move(centredOverWindow(form1_, size()));
    clo->setGeometry(389, 3, 17, 14);
    clo->raise();
}

void Tabout::cloClick()
{
    close();
}

void Tabout::Image2Click()
{
    close();
}

} // namespace tavi
