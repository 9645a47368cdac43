// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shortcuts to the program: desktop entries "<link name>.desktop" in the folders the desktop
// knows by name. Every failure ends quietly with the failure value.

#include <QString>

namespace tavi {

// The folder for a folder name (any case): DESKTOP and DESKTOPDIRECTORY the desktop,
// PROGRAMS and STARTMENU the applications menu, STARTUP the autostart folder; the other
// names (RECYCLE, CONTROLS, DRIVES, SENDTO, NETWORK) and unknown ones have no folder here: "".
QString specialFolder(const QString &folderName);

// Writes (or replaces) the shortcut in `folder`, executable; false when it could not.
bool savelink(const QString &folder, const QString &target, const QString &linkName);

bool createShortcut(const QString &folderName, const QString &target, const QString &linkName);

// Whether the package's menu entry (tavitype.desktop, in any applications folder) starts
// `program`.
bool menuEntryLaunches(const QString &program);

} // namespace tavi
