// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A keyboard drawn by the program: the whole US keyboard (English practice), or its letter
// keys with the Wubi radicals and zone codes on them (the radical drill, the code hint's
// caps). Keys can be lit, each in its own colour (the next key in its finger's, Shift,
// Backspace after an error), or shaded by a figure per key (a heat map). Lighting repaints
// only the keys that change, so it costs a keystroke next to nothing.

#include "keyboard/keyboard.h"
#include "keycap.h"

#include <QColor>
#include <QLabel>
#include <QPixmap>
#include <QWidget>
#include <map>
#include <tuple>

namespace tavi {

class KeyboardView : public QWidget {
    Q_OBJECT
  public:
    enum class Shape {
        Full,    // five rows, every key
        Letters, // the 26 letter keys in three rows, as the Wubi key map shows them
    };
    KeyboardView(Shape shape, QWidget *parent);

    // Text shown on a key beside its cap, by cap ("G" → "王一五戋…"), in red; with zone
    // codes ("11 G") in place of the plain cap.
    void setKeyNotes(std::map<std::string, QString> notes, bool zoneCodes);
    // The keys lit now, by their place in usKeyboard(), each with its colour.
    void setLit(const std::map<int, QColor> &lit);
    const std::map<int, QColor> &lit() const { return lit_; }
    // A heat map: each key's shade (0 none … 1 the most) and a short figure under its cap.
    struct Heat {
        double shade = 0;
        QString figure;
    };
    void setHeat(std::map<std::string, Heat> heat);

    // The key's box, in the widget.
    QRectF keyRect(int key) const;

  protected:
    void paintEvent(QPaintEvent *event) override;

  private:
    bool shows(int key) const;
    QColor faceOf(int key) const;
    KeyCap capOf(int key) const; // what its key looks like now

    Shape shape_;
    std::map<std::string, QString> notes_;
    bool zoneCodes_ = false;
    std::map<int, QColor> lit_;
    std::map<std::string, Heat> heat_;
    // Each key's picture as it looks now, drawn once and copied after: kept by the view, and
    // dropped whenever its notes or heat change, so that they never pile up.
    struct PictureOf {
        int key;
        QRgb face;
        bool lit;
        int width, height;
        qreal ratio;
        auto tied() const { return std::tie(key, face, lit, width, height, ratio); }
        bool operator<(const PictureOf &o) const { return tied() < o.tied(); }
    };
    std::map<PictureOf, QPixmap> pictures_;
};

// A key report on a keyboard: each key shaded by its error rate (a key missed one time in
// four as red as it gets) with the rate on it, and under it the keys pressed instead, most
// often first, and for English the slowest keys; a screen reader hears the keys missed.
void showKeyReport(const KeyReport &report, bool codeKeys, KeyboardView &keyboard, QLabel &misses);

} // namespace tavi
