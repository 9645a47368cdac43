// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The about box: the program's picture, closed by a click on it or on its close button.

#include "taividialog.h"

namespace tavi {

class AboutDialog : public TaviDialog {
    Q_OBJECT
  public:
    explicit AboutDialog(QWidget &owner);

  protected:
    void layOut() override;

  private:
    Picture *picture_;
};

} // namespace tavi
