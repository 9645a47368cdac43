#pragma once
// The program's own question box: yes with "确定", no with "取消", the close button, Escape
// or the window manager.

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

    // True when the user confirmed.
    bool ask(const GbkString &question);

    void FormShow() override;
    void aClick();
    void bClick();
};

} // namespace tavi
