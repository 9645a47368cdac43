// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A titled group of a dialog, its caption in the hot-light colour.

#include <QGroupBox>
#include <vector>

namespace tavi {

// The controls of these boxes in the usual text colour, not their captions'.
inline void keepControlsPlain(const std::vector<QGroupBox *> &boxes, const QColor &text)
{
    for (QGroupBox *box : boxes)
        for (QWidget *control : box->findChildren<QWidget *>()) {
            QPalette colours = control->palette();
            colours.setColor(QPalette::WindowText, text);
            control->setPalette(colours);
        }
}

inline QGroupBox *groupBox(const QString &caption, const QRect &place, QWidget *parent)
{
    auto *box = new QGroupBox(caption, parent);
    box->setGeometry(place);
    // The box's own controls keep the usual text colour: the dialogs set it on them.
    QPalette colours = box->palette();
    colours.setColor(QPalette::WindowText, QColor(0, 102, 204));
    box->setPalette(colours);
    return box;
}

} // namespace tavi
