// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The status bar along the bottom of the main window: sunken panels of fixed widths,
// the last one taking what is left.

#include "gbklabel.h"

#include <QFrame>
#include <vector>

namespace tavi {

class StatusBar : public QFrame {
    Q_OBJECT
  public:
    StatusBar(const std::vector<int> &panelWidths, QWidget *parent = nullptr);

    void setPanelText(int panel, GbkString text);
    const GbkString &panelText(int panel) const;
    GbkLabel *panel(int index) const { return panels_.at(static_cast<std::size_t>(index)); }

  protected:
    void resizeEvent(QResizeEvent *event) override;

  private:
    std::vector<int> widths_;
    std::vector<GbkLabel *> panels_;
};

} // namespace tavi
