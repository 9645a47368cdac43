// SPDX-License-Identifier: GPL-3.0-or-later
#include "taividialog.h"

#include "platform/desktop.h"
#include "platform/fonts.h"
#include "widgets/colours.h"
#include "widgets/flattoolbar.h"
#include "widgets/placing.h"

#include <QShowEvent>

namespace tavi {

TaviDialog::TaviDialog(QWidget &owner, const QString &title) : QDialog(&owner, Qt::Dialog | Qt::FramelessWindowHint)
{
    setWindowTitle(title);
    setFont(fonts::cjk(15));
    setAutoFillBackground(true);
    QPalette face = palette();
    face.setColor(QPalette::Window, colours::face3DLight());
    setPalette(face);

    titleStrip_ = new Picture([title](QPainter &p, const QRect &r) { pictures::titleStrip(p, r, title); }, this);
    titleStrip_->setObjectName(QStringLiteral("titleStrip"));
    titleStrip_->setAccessibleName(title);
    connect(titleStrip_, &Picture::pressed, this, [this] { desktop::startWindowMove(this); });
    closeButton_ = new GlyphButton(pictures::Glyph::Close, QStringLiteral("关闭"), false, this);
    closeButton_->setObjectName(QStringLiteral("close"));
    connect(closeButton_, &QAbstractButton::clicked, this, &QDialog::close);
}

std::vector<GlyphButton *> TaviDialog::addFootBar(QSize size, const std::vector<FootButton> &buttons, int left,
                                                  int step, int width)
{
    auto *bar = new FlatToolBar(this);
    bar->setFont(font());
    bar->setGeometry(0, size.height() - kFootBarHeight, size.width(), kFootBarHeight);
    std::vector<GlyphButton *> made;
    for (const FootButton &button : buttons) {
        GlyphButton *added = bar->addButton(button.caption, button.glyph);
        added->setObjectName(QLatin1String(button.name));
        added->setGeometry(left, 4, width, 23);
        left += step;
        made.push_back(added);
    }
    return made;
}

QPoint TaviDialog::centredOverOwner(QSize size, int extraDown) const
{
    return centredOverWindow(*parentWidget(), size, extraDown);
}

void TaviDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Shown by the program, not brought back by the window manager.
    if (!event->spontaneous()) {
        layOut();
        closeButton_->raise();
    }
}

} // namespace tavi
