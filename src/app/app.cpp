// The program file `tavi`: its data lies beside it in a build folder, or in
// ../share/tavitype once installed.

#include "platform/folders.h"
#include "program.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationVersion(QStringLiteral(TAVI_VERSION));
    return tavi::runProgram(application, tavi::dataFolder(QCoreApplication::applicationDirPath()),
                            QCoreApplication::applicationFilePath());
}
