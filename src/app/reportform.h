#pragma once
// The result report that ends every exercise: total, right, wrong, the speed a minute and
// a verdict. Showing it first takes the main window back to its start screen.

#include "taividialog.h"
#include "widgets/gbklabel.h"

#include <QFrame>

namespace tavi {

class Treport : public TaviDialog {
    Q_OBJECT
  public:
    explicit Treport(TForm1 &form1);

    QFrame *Panel1;
    Picture *Image2;        // the body with the row titles and units
    GbkLabel *a, *a1;       // total
    GbkLabel *b, *b1;       // right
    GbkLabel *c, *c1;       // wrong
    GbkLabel *e, *e1;       // speed
    GbkLabel *pig6a, *pig6; // verdict

    void FormShow() override;
    void goodbye(); // the main window back to its start screen, the clock stopped
    void Image1MouseMove();

    void done(int result) override; // FormClose: however the report closes, the start screen's music

  protected:
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace tavi
