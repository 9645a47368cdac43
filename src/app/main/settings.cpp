// The settings file: read at start and after the settings dialog saves.

#include "mainwindow.h"

#include "settings/settings.h"
#include "text/lessoncheck.h"

#include "platform/folders.h"

#include <QFile>
#include <QFileInfo>

namespace tavi {

QString MainWindow::settingsPath() const
{
    return settingsFile(appdir_);
}

bool MainWindow::loadSettings()
{
    // The settings have a buffer of their own: reading them never disturbs a lesson's text.
    TextStore file;
    // The user's own file once the dialog has saved one; until then the shipped one.
    const QString own = settingsPath();
    const QString shownPath = QFileInfo::exists(own) ? own : appdir_ + QStringLiteral("/sysctr.tav");
    const std::string path = QFile::encodeName(shownPath).toStdString();
    Settings settings = defaultSettings();
    settingsProblem_.clear();
    if (!QFile::exists(shownPath)) {
        // No file yet: the shipped values, without a word.
    } else if (const auto error = file.loadFromFile(path, kLongestSettingsFile)) {
        settingsProblem_ = QStringLiteral("无法读取设置文件“%1”：%2。现在使用默认设置。")
                               .arg(shownPath, QString::fromLocal8Bit(error->reason));
    } else if (const SettingsReading reading = readSettings(file.text()); reading.settings) {
        settings = *reading.settings;
    } else {
        const GbkString bad = settingLines(file.text())[static_cast<std::size_t>(reading.badLine)];
        settingsProblem_ = QStringLiteral("设置文件“%1”第 %2 行的“%3”不是整数。现在使用默认设置。")
                               .arg(shownPath)
                               .arg(reading.badLine + 1)
                               .arg(QString::fromStdString(quotedForMessage(bad)));
    }
    settings_ = settings;
    return settingsProblem_.isEmpty();
}

} // namespace tavi
