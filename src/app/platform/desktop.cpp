#include "desktop.h"

#include <QApplication>
#include <QDesktopServices>
#include <QUrl>
#include <QWidget>
#include <QWindow>

namespace tavi::desktop {

void startWindowMove(QWidget *window)
{
    if (QWindow *handle = window->window()->windowHandle())
        handle->startSystemMove();
}

void minimiseApplication()
{
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top->isVisible())
            top->showMinimized();
}

void openFile(const QString &path)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

} // namespace tavi::desktop
