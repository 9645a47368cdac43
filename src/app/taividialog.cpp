#include "taividialog.h"

#include "main/form1.h"
#include "platform/desktop.h"
#include "platform/fonts.h"
#include "widgets/colours.h"

#include <QShowEvent>

namespace tavi {

TaviDialog::TaviDialog(TForm1 &form1, const QString &title)
    : QDialog(&form1, Qt::Dialog | Qt::FramelessWindowHint), form1_(form1)
{
    setWindowTitle(title);
    setFont(fonts::cjk(15));
    setAutoFillBackground(true);
    QPalette face = palette();
    face.setColor(QPalette::Window, colours::face3DLight());
    setPalette(face);

    Image1 = new Picture([title](QPainter &p, const QRect &r) { pictures::titleStrip(p, r, title); }, this);
    Image1->setAccessibleName(title);
    connect(Image1, &Picture::pressed, this, [this] { desktop::startWindowMove(this); });
    clo = new GlyphButton(pictures::Glyph::Close, QStringLiteral("关闭"), false, this);
    connect(clo, &QAbstractButton::clicked, this, &TaviDialog::cloClick);
}

void TaviDialog::cloClick()
{
    close();
}

void TaviDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Shown by the program, not brought back by the window manager.
    if (!event->spontaneous()) {
        FormShow();
        clo->raise();
    }
}

} // namespace tavi
