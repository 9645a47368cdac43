// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A flat button: no frame until the pointer is over it, a drawn glyph, an optional
// caption. It never takes the keyboard focus, so Enter and Tab pass it by.

#include "resources/pictures.h"

#include <QAbstractButton>

namespace tavi {

class GlyphButton : public QAbstractButton {
    Q_OBJECT
  public:
    // `name` is the caption when `showCaption`, otherwise only what assistive technology reads.
    GlyphButton(pictures::Glyph glyph, const QString &name, bool showCaption, QWidget *parent = nullptr);

    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

  private:
    pictures::Glyph glyph_;
    bool showCaption_;
};

} // namespace tavi
