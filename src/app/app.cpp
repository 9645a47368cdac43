// SPDX-License-Identifier: GPL-3.0-or-later
// The program file `tavi`: its data lies beside it in a build folder, or in
// ../share/tavitype once installed.

#include "platform/folders.h"
#include "program.h"

#include <QApplication>

#include "platform/settingsfile.h"

#include <QFileInfo>

int main(int argc, char **argv)
{
    // The interface's size is Qt's scale, which must be set before the application is.
    const QString programFolder = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(u'/', 0, -2);
    tavi::applyInterfaceSize(tavi::dataFolder(programFolder));
    QApplication application(argc, argv);
    QApplication::setApplicationVersion(QStringLiteral(TAVI_VERSION));
    return tavi::runProgram(application, tavi::dataFolder(QCoreApplication::applicationDirPath()),
                            QCoreApplication::applicationFilePath());
}
