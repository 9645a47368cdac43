// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Only one copy of the program runs at a time. The copy that starts first holds a lock
// file in the user's runtime folder for as long as it runs; a lock left behind by a copy
// that crashed names a process that is gone, and the next start takes it over.

#include <QLockFile>
#include <QString>

namespace tavi {

class SingleInstance {
  public:
    explicit SingleInstance(const QString &lockPath = defaultLockPath());

    // True when this process now holds the lock, false when another copy does.
    bool acquire();

    static QString defaultLockPath();

  private:
    QLockFile lock_;
};

} // namespace tavi
