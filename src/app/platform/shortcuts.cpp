// SPDX-License-Identifier: GPL-3.0-or-later
#include "shortcuts.h"

#include "desktop/desktopentry.h"
#include "resources/pictures.h"
#include "text/textstore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QStandardPaths>

namespace tavi {

QString specialFolder(const QString &folderName)
{
    const QString name = folderName.toUpper();
    if (name == QLatin1String("DESKTOP") || name == QLatin1String("DESKTOPDIRECTORY")) {
        // A desktop folder is the user's to make; without one there is no desktop shortcut.
        const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
        return QDir(desktop).exists() ? desktop : QString();
    }
    QString folder;
    if (name == QLatin1String("PROGRAMS") || name == QLatin1String("STARTMENU"))
        folder = QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation);
    else if (name == QLatin1String("STARTUP"))
        folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/autostart");
    // Menus and autostart folders are made as they are needed.
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return {};
    return folder;
}

// The launcher's icon: the package's icon of the theme where it is installed, otherwise
// the program's own picture, drawn once into the user's data folder.
QString launcherIcon()
{
    if (!QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                QStringLiteral("icons/hicolor/scalable/apps/tavitype.svg"))
             .isEmpty())
        return QStringLiteral("tavitype");
    const QString folder =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/TaviType");
    const QString picture = folder + QStringLiteral("/tavitype.png");
    if (QFileInfo::exists(picture))
        return picture;
    constexpr int kSize = 128;
    QImage image(kSize, kSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        pictures::logo(painter, QRectF(0.5, 0.5, kSize - 1.0, kSize - 1.0));
    }
    return QDir().mkpath(folder) && image.save(picture) ? picture : QString();
}

bool savelink(const QString &folder, const QString &target, const QString &linkName)
{
    const QString path = folder + u'/' + linkName + QStringLiteral(".desktop");
    TextStore entry;
    entry.setText(desktopEntryText(linkName.toStdString(), target.toStdString(),
                                   QFile::encodeName(launcherIcon()).toStdString()));
    // Written at every start: a launcher that already says the same is left as it is,
    // so a start writes (and waits for the disk) only when something changed.
    QFile existing(path);
    const bool same = QFileInfo(path).isFile() && existing.open(QIODevice::ReadOnly) &&
                      existing.read(64 * 1024).toStdString() == entry.text() && existing.atEnd();
    if (!same && entry.saveToFile(QFile::encodeName(path).toStdString()))
        return false;
    return QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                           QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
}

bool menuEntryLaunches(const QString &program)
{
    const QString wanted = QFileInfo(program).canonicalFilePath();
    if (wanted.isEmpty())
        return false;
    // Only the package's own entry is read: the start never goes through a whole menu.
    for (const QString &folder : QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation)) {
        const QFileInfo file(folder + QStringLiteral("/tavitype.desktop"));
        if (!file.isFile()) // a regular file only: reading it never waits
            continue;
        QFile raw(file.absoluteFilePath());
        if (!raw.open(QIODevice::ReadOnly))
            continue;
        const QString started = QString::fromStdString(execProgram(raw.read(64 * 1024).toStdString()));
        const QString path = started.contains(u'/') ? started : QStandardPaths::findExecutable(started);
        if (!path.isEmpty() && QFileInfo(path).canonicalFilePath() == wanted)
            return true;
    }
    return false;
}

bool createShortcut(const QString &folderName, const QString &target, const QString &linkName)
{
    const QString folder = specialFolder(folderName);
    return !folder.isEmpty() && savelink(folder, target, linkName);
}

} // namespace tavi
