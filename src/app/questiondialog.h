// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's own question box: yes with "确定", no with "取消", the close button, Escape
// or the window manager.

#include "taividialog.h"
#include "widgets/gbklabel.h"

#include <QFrame>

namespace tavi {

class QuestionDialog : public TaviDialog {
    Q_OBJECT
  public:
    explicit QuestionDialog(QWidget &owner);

    // True when the user confirmed.
    bool ask(const GbkString &question);

  protected:
    void layOut() override;

  private:
    QFrame *panel_;
    Picture *icon_;
    EmbossedPair text_; // one line, as long as the text: what runs past the right edge is cut off
    GlyphButton *yes_;
    GlyphButton *no_;
};

} // namespace tavi
