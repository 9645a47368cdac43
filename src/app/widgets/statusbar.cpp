// SPDX-License-Identifier: GPL-3.0-or-later
#include "statusbar.h"

namespace tavi {

namespace {
constexpr int kBorder = 2;
} // namespace

StatusBar::StatusBar(const std::vector<int> &panelWidths, QWidget *parent) : QFrame(parent), widths_(panelWidths)
{
    for (std::size_t i = 0; i < widths_.size(); ++i) {
        auto *label = new GbkLabel(this);
        label->setAutoSize(false);
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setContentsMargins(3, 0, 2, 0);
        panels_.push_back(label);
    }
}

void StatusBar::setPanelText(int panel, GbkString text)
{
    panels_.at(static_cast<std::size_t>(panel))->setCaption(std::move(text));
}

const GbkString &StatusBar::panelText(int panel) const
{
    return panels_.at(static_cast<std::size_t>(panel))->caption();
}

void StatusBar::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    int x = 0;
    for (std::size_t i = 0; i < panels_.size(); ++i) {
        const bool last = i + 1 == panels_.size();
        const int width = last ? std::max(0, this->width() - x) : widths_[i];
        panels_[i]->setGeometry(x, kBorder, width - kBorder, height() - kBorder);
        x += width;
    }
}

} // namespace tavi
