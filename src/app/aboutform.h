#pragma once
// The about box: the program's picture, closed by a click on it or on its close button.

#include "widgets/glyphbutton.h"
#include "widgets/picture.h"

#include <QDialog>

namespace tavi {

class TForm1;

class Tabout : public QDialog {
    Q_OBJECT
  public:
    explicit Tabout(TForm1 &form1);

    Picture *Image1; // title strip
    GlyphButton *clo;
    Picture *Image2; // the about picture

    void FormShow();
    void cloClick();
    void Image2Click();

  protected:
    void showEvent(QShowEvent *event) override;

  private:
    TForm1 &form1_;
};

} // namespace tavi
