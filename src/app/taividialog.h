// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A window of the program beside the main one: no system frame, a title strip that moves
// it, a small flat close button. It is laid out over the window that owns it each time
// the program shows it. It knows nothing of its owner but where it is on the screen.

#include "widgets/glyphbutton.h"
#include "widgets/picture.h"

#include <QDialog>
#include <vector>

namespace tavi {

class TaviDialog : public QDialog {
    Q_OBJECT
  protected:
    TaviDialog(QWidget &owner, const QString &title);

    // Places and sizes the dialog's parts; called each time the program shows it.
    virtual void layOut() = 0;
    void showEvent(QShowEvent *event) override;

    Picture *titleStrip() const { return titleStrip_; }
    GlyphButton *closeButton() const { return closeButton_; }
    // The point that centres a dialog of `size` over the owner, `extraDown` pixels lower.
    QPoint centredOverOwner(QSize size, int extraDown = 0) const;

    // The bar of buttons along the foot of a dialog of `size`: each button by its caption,
    // glyph and object name, `width` wide, the first at `left` and each next `step` further.
    static constexpr int kFootBarHeight = 31;
    struct FootButton {
        QString caption;
        pictures::Glyph glyph;
        const char *name;
    };
    std::vector<GlyphButton *> addFootBar(QSize size, const std::vector<FootButton> &buttons, int left, int step,
                                          int width);

  private:
    Picture *titleStrip_;
    GlyphButton *closeButton_;
};

} // namespace tavi
