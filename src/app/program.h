// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's start: one copy only, the splash window while the windows are made,
// then the main window until it closes.

#include "platform/singleinstance.h"

#include <QString>

class QApplication;

namespace tavi {

inline constexpr const char *kSecondCopyRefusal = "该程序已在运行中，故不能再运行！";

// Runs the program `programFile` with its data in `appdir`. Returns the process's exit
// code: the event loop's, 0 when a copy already runs, 1 after an error that ended it.
int runProgram(QApplication &application, const QString &appdir, const QString &programFile,
               const QString &lockPath = SingleInstance::defaultLockPath());

} // namespace tavi
