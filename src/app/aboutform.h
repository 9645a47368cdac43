#pragma once
// The about box: the program's picture, closed by a click on it or on its close button.

#include "taividialog.h"

namespace tavi {

class Tabout : public TaviDialog {
    Q_OBJECT
  public:
    explicit Tabout(TForm1 &form1);

    Picture *Image2; // the about picture

    void FormShow() override;
    void Image2Click();
};

} // namespace tavi
