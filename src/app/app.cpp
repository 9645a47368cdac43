// The program file `tavi`: its data files lie beside it.

#include "program.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    return tavi::WinMain(application, QCoreApplication::applicationDirPath());
}
