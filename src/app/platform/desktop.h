// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the program asks of the desktop: moving a frameless window, minimising, opening
// a file with the user's chosen program, the input method it has set up.

#include "wubi/inputengine.h"

#include <QString>
#include <functional>

class QWidget;

namespace tavi::desktop {

// Lets the window manager move `window` with the pointer, as if its caption were grabbed.
void startWindowMove(QWidget *window);

// Minimises every window of the program.
void minimiseApplication();

// Hands `path` to the desktop's opener (xdg-open where there is one); `failed` runs, later
// perhaps, when nothing could open it.
void openFile(const QString &path, std::function<void()> failed);

// The input method the desktop has set up for programs, as its environment names it.
InputEngine inputEngine();

} // namespace tavi::desktop
