// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Qt's own words in Chinese: the buttons and labels of its message boxes and file dialog.

class QCoreApplication;

namespace tavi {

// Installs Qt's Chinese translations into `application`; false when they are not there
// (then Qt's dialogs speak English, and the program's own words stay Chinese).
bool installChineseQtTranslations(QCoreApplication &application);

} // namespace tavi
