#pragma once
// A titled group of a dialog, its caption in the hot-light colour.

#include <QGroupBox>

namespace tavi {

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
