// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A drop-down menu: a raised panel with a picture strip on its left and, beside it,
// a column of entries separated by blank spacers. An entry turns blue under the pointer
// and is clicked like a button.

#include "gbklabel.h"
#include "picture.h"

#include <QFrame>

namespace tavi {

class MenuEntry : public GbkLabel {
    Q_OBJECT
  public:
    explicit MenuEntry(QWidget *parent = nullptr);

  signals:
    void clicked();

  protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
};

class MenuPanel : public QFrame {
    Q_OBJECT
  public:
    // `entryCount` entries share the panel's height with the spacers between them.
    MenuPanel(const QColor &outerColour, QSize size, int entryCount, QWidget *parent = nullptr);

    MenuEntry *addEntry(const GbkString &caption);
    Picture *strip() const { return strip_; }
    QWidget *inner() const { return inner_; }

  protected:
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

  private:
    QWidget *addSpacer(int height);
    void placeStripAndColumn();

    Picture *strip_;
    QWidget *inner_;
    int entryCount_;
    int entries_ = 0;
    int nextY_ = 0;
};

} // namespace tavi
