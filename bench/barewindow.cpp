// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of the start benchmark: an empty Qt window of the main window's size.

#include <QApplication>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare"));
    window.resize(640, 450);
    window.show();
    return application.exec();
}
