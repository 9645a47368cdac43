// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The splash window: the program's picture, centred a little above the middle of the
// screen while the other windows are made.

#include "widgets/picture.h"

#include <QWidget>

namespace tavi {

class SplashWindow : public QWidget {
    Q_OBJECT
  public:
    SplashWindow();

  protected:
    void showEvent(QShowEvent *event) override;

  private:
    void layOut();
    Picture *picture_;
};

} // namespace tavi
