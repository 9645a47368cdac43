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

InputEngine inputEngine()
{
    return inputEngineNamed(qgetenv("QT_IM_MODULE").toStdString(), qgetenv("XMODIFIERS").toStdString(),
                            qgetenv("GTK_IM_MODULE").toStdString());
}

} // namespace tavi::desktop
