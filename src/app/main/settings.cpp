// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file: read at start and after the settings dialog saves; the interface's
// size stepped from the rows with Ctrl+plus and Ctrl+minus.

#include "mainwindow.h"

#include "platform/folders.h"
#include "platform/settingsfile.h"
#include "text/textstore.h"
#include "widgets/qtgbk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tavi {

QString MainWindow::settingsPath() const
{
    return settingsFile(appdir_);
}

bool MainWindow::loadSettings()
{
    SettingsFound found = readSettingsFile(appdir_);
    settings_ = found.settings;
    settingsProblem_ = std::move(found.problem);
    return settingsProblem_.isEmpty();
}

void MainWindow::stepInterfaceSize(int steps)
{
    Settings changed = settings_;
    changed.interfacePercent = interfaceSize(settings_.interfacePercent, steps);
    if (changed.interfacePercent == settings_.interfacePercent)
        return;
    TextStore file;
    file.setText(settingsFileText(changed));
    QDir().mkpath(QFileInfo(settingsPath()).path());
    if (file.saveToFile(QFile::encodeName(settingsPath()).toStdString())) {
        showHint(toGbk(QStringLiteral("无法保存设置文件，界面大小没有改变。")));
        return;
    }
    settings_ = changed;
    showHint(toGbk(QStringLiteral("界面大小改为 %1%，下次启动时生效。").arg(changed.interfacePercent)));
}

} // namespace tavi
