// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/settingsfile.h"

#include "platform/folders.h"
#include "text/lessoncheck.h"
#include "text/textstore.h"

#include <QFile>
#include <QFileInfo>

namespace tavi {

SettingsFound readSettingsFile(const QString &dataFolder)
{
    // The settings have a buffer of their own: reading them never disturbs a lesson's text.
    TextStore file;
    const QString own = settingsFile(dataFolder);
    const QString shownPath = QFileInfo::exists(own) ? own : dataFolder + QStringLiteral("/sysctr.tav");
    const std::string path = QFile::encodeName(shownPath).toStdString();
    SettingsFound found{defaultSettings(), {}};
    if (!QFile::exists(shownPath)) {
        // No file yet: the shipped values, without a word.
    } else if (const auto error = file.loadFromFile(path, kLongestSettingsFile)) {
        found.problem = QStringLiteral("无法读取设置文件“%1”：%2。现在使用默认设置。")
                            .arg(shownPath, QString::fromLocal8Bit(error->reason));
    } else if (const SettingsReading reading = readSettings(file.text()); reading.settings) {
        found.settings = *reading.settings;
    } else {
        const GbkString bad = settingLines(file.text())[static_cast<std::size_t>(reading.badLine)];
        found.problem = QStringLiteral("设置文件“%1”第 %2 行的“%3”不是整数。现在使用默认设置。")
                            .arg(shownPath)
                            .arg(reading.badLine + 1)
                            .arg(QString::fromStdString(quotedForMessage(bad)));
    }
    return found;
}

void applyInterfaceSize(const QString &dataFolder)
{
    if (!qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR"))
        return;
    const int percent = readSettingsFile(dataFolder).settings.interfacePercent;
    if (percent != 100)
        qputenv("QT_SCALE_FACTOR", QByteArray::number(percent / 100.0));
}

} // namespace tavi
