#pragma once
// The result report that ends every exercise: total, right, wrong, the speed a minute and
// a verdict. Showing it first takes the main window back to its start screen.

#include "widgets/gbklabel.h"
#include "widgets/glyphbutton.h"
#include "widgets/picture.h"

#include <QDialog>
#include <QFrame>

namespace tavi {

class TForm1;

class Treport : public QDialog {
    Q_OBJECT
  public:
    explicit Treport(TForm1 &form1);

    Picture *Image1; // title strip
    GlyphButton *clo;
    QFrame *Panel1;
    Picture *Image2;        // the body with the row titles and units
    GbkLabel *a, *a1;       // total
    GbkLabel *b, *b1;       // right
    GbkLabel *c, *c1;       // wrong
    GbkLabel *e, *e1;       // speed
    GbkLabel *pig6a, *pig6; // verdict

    void FormShow();
    void goodbye(); // the main window back to its start screen, the clock stopped
    void cloClick();
    void Image1MouseMove();

  protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

  private:
    TForm1 &form1_;
};

} // namespace tavi
