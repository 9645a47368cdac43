// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A strip of flat buttons laid out left to right, each as wide as its caption.
// A press on the bare strip between and after the buttons is reported.

#include "glyphbutton.h"

#include <QFrame>

namespace tavi {

class FlatToolBar : public QFrame {
    Q_OBJECT
  public:
    explicit FlatToolBar(QWidget *parent = nullptr);

    GlyphButton *addButton(const QString &caption, pictures::Glyph glyph = pictures::Glyph::None);

  signals:
    void barePressed();

  protected:
    void mousePressEvent(QMouseEvent *event) override;

  private:
    int nextX_ = 2;
};

} // namespace tavi
