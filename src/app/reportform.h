#pragma once
// The result report that ends every exercise: total, right, wrong, the speed a minute and
// a verdict. Any key that makes a character closes it.

#include "report.h"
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
    QLabel *mistakesTitle_; // "错字：", "错键：" or "错词："
    QLabel *mistakes_;      // the characters missed most, with their codes

    // Shows the figures and the characters missed most (under `mistakesTitle`) until the
    // user closes the report; returns the dialog's result.
    int present(const ReportFigures &figures, const QString &mistakesTitle, const QString &mistakes);

    void FormShow() override;
    void Image1MouseMove();

  protected:
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace tavi
