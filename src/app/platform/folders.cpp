// SPDX-License-Identifier: GPL-3.0-or-later
#include "folders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace tavi {

QString dataFolder(const QString &programFolder)
{
    // A lesson every build and every install has tells a data folder.
    if (QFileInfo::exists(programFolder + QStringLiteral("/Gpz.tav")))
        return programFolder;
    const QString shared = QDir::cleanPath(programFolder + QStringLiteral("/../share/tavitype"));
    if (QFileInfo::exists(shared + QStringLiteral("/Gpz.tav")))
        return shared;
    return programFolder;
}

QString settingsFile(const QString &dataFolder)
{
    if (QFileInfo(dataFolder).isWritable())
        return dataFolder + QStringLiteral("/sysctr.tav");
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/TaviType/sysctr.tav");
}

} // namespace tavi
