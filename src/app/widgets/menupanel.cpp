// SPDX-License-Identifier: GPL-3.0-or-later
#include "menupanel.h"

#include "colours.h"
#include "resources/pictures.h"

#include <QMouseEvent>
#include <algorithm>

namespace tavi {

namespace {
constexpr int kStripWidth = 22;
constexpr int kBevel = 3;
constexpr int kSpacerHeight = 15;
} // namespace

MenuEntry::MenuEntry(QWidget *parent) : GbkLabel(parent)
{
    setCursor(Qt::PointingHandCursor);
    setTextColor(colours::windowText());
}

void MenuEntry::enterEvent(QEnterEvent *event)
{
    GbkLabel::enterEvent(event);
    setTextColor(colours::hover());
}

void MenuEntry::leaveEvent(QEvent *event)
{
    GbkLabel::leaveEvent(event);
    setTextColor(colours::windowText());
}

void MenuEntry::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}

void MenuEntry::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    if (rect().contains(event->position().toPoint()))
        emit clicked();
}

MenuPanel::MenuPanel(const QColor &outerColour, QSize size, int entryCount, QWidget *parent)
    : QFrame(parent), entryCount_(entryCount)
{
    resize(size);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    setAutoFillBackground(true);
    QPalette outer = palette();
    outer.setColor(QPalette::Window, outerColour);
    setPalette(outer);

    strip_ = new Picture([](QPainter &p, const QRect &r) { pictures::menuStrip(p, r); }, this);
    inner_ = new QWidget(this);
    inner_->setAutoFillBackground(true);
    QPalette face = inner_->palette();
    face.setColor(QPalette::Window, colours::face3DLight());
    inner_->setPalette(face);
    placeStripAndColumn();
}

MenuEntry *MenuPanel::addEntry(const GbkString &caption)
{
    // Spacers as tall as usual, or less where a long menu needs the room.
    const int room = height() - 2 * kBevel - entryCount_ * fontMetrics().height();
    const int spacer = entryCount_ > 1 ? std::clamp(room / (entryCount_ - 1), 0, kSpacerHeight) : 0;
    if (entries_ == 0) {
        // Centre the column: what the entries and spacers leave over goes above and below.
        addSpacer(std::max(0, (room - (entryCount_ - 1) * spacer) / 2));
    } else {
        addSpacer(spacer);
    }
    // An entry spans the whole column, so the pointer anywhere on its line selects it.
    auto *entry = new MenuEntry(inner_);
    entry->setAutoSize(false);
    entry->setFont(font());
    entry->setCaption(caption);
    entry->setGeometry(0, nextY_, inner_->width(), fontMetrics().height());
    nextY_ += entry->height();
    ++entries_;
    return entry;
}

QWidget *MenuPanel::addSpacer(int height)
{
    auto *spacer = new GbkLabel(inner_);
    spacer->setAutoSize(false);
    spacer->setGeometry(0, nextY_, inner_->width(), height);
    nextY_ += height;
    return spacer;
}

void MenuPanel::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    placeStripAndColumn();
}

void MenuPanel::placeStripAndColumn()
{
    strip_->setGeometry(kBevel, kBevel, kStripWidth, height() - 2 * kBevel);
    inner_->setGeometry(kBevel + kStripWidth, kBevel, width() - 2 * kBevel - kStripWidth, height() - 2 * kBevel);
}

void MenuPanel::mousePressEvent(QMouseEvent *event)
{
    // A press on the panel, its strip or a spacer does nothing, and goes no further.
    event->accept();
}

} // namespace tavi
