#pragma once
// The splash window: the program's picture, centred a little above the middle of the
// screen while the other windows are made.

#include "widgets/picture.h"

#include <QWidget>

namespace tavi {

class Tloge : public QWidget {
    Q_OBJECT
  public:
    Tloge();

    Picture *Image1;

    void FormShow();

  protected:
    void showEvent(QShowEvent *event) override;
};

} // namespace tavi
