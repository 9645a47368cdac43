#pragma once
// The program's own question box. The caller puts the question into the main window's
// `sharetext` and runs the box; afterwards `sharetext` is "1" when the user confirmed and
// "0" when they cancelled or closed the box with its close button. Any other way out
// (Escape, the window manager) leaves the question there, which counts as no.

#include "taividialog.h"
#include "widgets/gbklabel.h"

#include <QFrame>

namespace tavi {

class Tmessage : public TaviDialog {
    Q_OBJECT
  public:
    explicit Tmessage(TForm1 &form1);

    QFrame *Panel1;
    Picture *Image2;
    GbkLabel *Label1; // lower, disabled copy of the text
    GbkLabel *Label2; // upper copy
    GlyphButton *a;   // "确定"
    GlyphButton *b;   // "取消"

    void FormShow() override;
    void aClick();
    void bClick();
    void cloClick() override;
};

} // namespace tavi
