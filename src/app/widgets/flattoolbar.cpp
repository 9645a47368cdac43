// SPDX-License-Identifier: GPL-3.0-or-later
#include "flattoolbar.h"

#include <QMouseEvent>

namespace tavi {

namespace {
constexpr int kBorder = 2;
constexpr int kButtonHeight = 23;
} // namespace

FlatToolBar::FlatToolBar(QWidget *parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
}

GlyphButton *FlatToolBar::addButton(const QString &caption, pictures::Glyph glyph)
{
    auto *button = new GlyphButton(glyph, caption, true, this);
    button->setFont(font());
    const int width = std::max(button->sizeHint().width(), kButtonHeight);
    button->setGeometry(nextX_, kBorder + 1, width, kButtonHeight);
    nextX_ += width;
    return button;
}

void FlatToolBar::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    emit barePressed();
}

} // namespace tavi
