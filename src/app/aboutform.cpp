#include "aboutform.h"

#include "main/form1.h"
#include "resources/pictures.h"
#include "widgets/placing.h"

namespace tavi {

namespace {
constexpr int kTitleHeight = 26;
} // namespace

Tabout::Tabout(TForm1 &form1) : TaviDialog(form1, QStringLiteral("关于 TaviType"))
{
    setModal(true);
    Image2 = new Picture([](QPainter &p, const QRect &r) { pictures::aboutPicture(p, r); }, this);
    Image2->setAccessibleName(QStringLiteral("TaviType 中英文打字练习"));
    Image2->setCursor(Qt::PointingHandCursor);
    connect(Image2, &Picture::pressed, this, &Tabout::Image2Click);
}

void Tabout::FormShow()
{
    setFixedSize(416, 255);
    Image1->setGeometry(0, 0, width(), kTitleHeight);
    Image2->setGeometry(0, kTitleHeight, width(), height() - kTitleHeight);
    move(centredOverWindow(form1_, size()));
    clo->setGeometry(389, 3, 17, 14);
}

void Tabout::Image2Click()
{
    close();
}

} // namespace tavi
