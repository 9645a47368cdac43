// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the program's files are: its data beside the program file (a build folder) or in
// ../share/tavitype relative to it (an installed program, wherever its prefix), and the
// settings beside the data where that folder is writable, else in the user's config folder.

#include <QString>

namespace tavi {

QString dataFolder(const QString &programFolder);

// The settings file the program reads and the settings dialog writes.
QString settingsFile(const QString &dataFolder);

} // namespace tavi
