// SPDX-License-Identifier: GPL-3.0-or-later
#include "singleinstance.h"

#include <QDir>
#include <QStandardPaths>

namespace tavi {

SingleInstance::SingleInstance(const QString &lockPath) : lock_(lockPath)
{
    // A lock is stale only when its process is gone, never because the copy has run long.
    lock_.setStaleLockTime(0);
}

bool SingleInstance::acquire()
{
    return lock_.tryLock(0);
}

QString SingleInstance::defaultLockPath()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return folder + QStringLiteral("/TaviType-SingleInstance.lock");
}

} // namespace tavi
