// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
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

void openFile(const QString &path, std::function<void()> failed)
{
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty()) {
        if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
            failed();
        return;
    }
    // The file as an argument of its own: no shell reads it. xdg-open says by its exit
    // status whether any program took the file.
    auto *open = new QProcess(QCoreApplication::instance());
    QObject::connect(open, &QProcess::finished, open, [open, failed](int status, QProcess::ExitStatus how) {
        if (how != QProcess::NormalExit || status != 0)
            failed();
        open->deleteLater();
    });
    QObject::connect(open, &QProcess::errorOccurred, open, [open, failed](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) {
            failed();
            open->deleteLater();
        }
    });
    open->start(opener, {path});
}

InputEngine inputEngine()
{
    return inputEngineNamed(qgetenv("QT_IM_MODULE").toStdString(), qgetenv("XMODIFIERS").toStdString(),
                            qgetenv("GTK_IM_MODULE").toStdString());
}

} // namespace tavi::desktop
