// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A caption held as GBK bytes, exactly as set (half a character included), drawn as
// plain text through the conversion. Disabled, it is drawn the way a disabled caption
// always was: a light copy one pixel down and right under a grey copy; an enabled label
// laid over a disabled one with the same text gives the embossed look.

#include "text/gbk.h"

#include <QColor>
#include <QLabel>

namespace tavi {

class GbkLabel : public QLabel {
    Q_OBJECT
  public:
    explicit GbkLabel(QWidget *parent = nullptr);

    void setCaption(GbkString caption);
    const GbkString &caption() const { return caption_; }

    // Labels size themselves to their caption unless told otherwise.
    void setAutoSize(bool on) { autoSize_ = on; }

    void setTextColor(const QColor &color);
    QColor textColor() const { return textColor_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

  protected:
    // The caption as drawn: the cross mark "×" (a double-byte GBK character that the face
    // draws half-width) is drawn as "╳", which fills the two cells the mark stands for.
    QString shownText() const;

    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

  private:
    GbkString caption_;
    bool captioned_ = false; // a caption was set (and the label sized to it)
    QColor textColor_;
    bool autoSize_ = true;
};

// The lower (disabled) and upper copies of an embossed caption, made at one place.
struct EmbossedPair {
    GbkLabel *lower;
    GbkLabel *upper;
};
EmbossedPair makeEmbossedPair(QWidget *parent);

} // namespace tavi
