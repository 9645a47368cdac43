// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings file the program reads: the user's own once the dialog has saved one, until
// then the shipped one, with what was wrong with it. The main window reads it at its start
// and after each save; the program reads it once more before anything is drawn, for the
// interface's size.

#include "settings/settings.h"

#include <QString>

namespace tavi {

struct SettingsFound {
    Settings settings;
    QString problem; // why the shipped values hold, in Chinese; empty when the file was read
};
SettingsFound readSettingsFile(const QString &dataFolder);

// The interface at the settings' size, as Qt scales a whole program: to be set before the
// application is made. A size the user set for Qt himself (QT_SCALE_FACTOR) stays.
void applyInterfaceSize(const QString &dataFolder);

} // namespace tavi
