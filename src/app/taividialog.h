#pragma once
// A window of the program beside the main one: no system frame, a title strip that moves
// it, a small flat close button, laid out by FormShow each time the program shows it.

#include "widgets/glyphbutton.h"
#include "widgets/picture.h"

#include <QDialog>

namespace tavi {

class TForm1;

class TaviDialog : public QDialog {
    Q_OBJECT
  public:
    Picture *Image1;  // the title strip
    GlyphButton *clo; // the close button

    virtual void FormShow() = 0;
    virtual void cloClick();

  protected:
    TaviDialog(TForm1 &form1, const QString &title);
    void showEvent(QShowEvent *event) override;

    TForm1 &form1_;
};

} // namespace tavi
