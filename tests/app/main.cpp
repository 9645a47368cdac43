// SPDX-License-Identifier: GPL-3.0-or-later
// The app tests run the real windows in one QApplication.

#include "platform/translations.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    testing::InitGoogleTest(&argc, argv);
    // No display needed, and none used even where one is.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("TAVI_SEED", "20261215"); // the same random starts in every run
    // A home of its own: the program writes shortcuts at start, never onto the real desktop.
    QTemporaryDir home;
    for (const char *name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_DESKTOP_DIR", "XDG_CACHE_HOME"})
        qunsetenv(name);
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + "/.local/share").toUtf8());
    QApplication application(argc, argv);
    tavi::installChineseQtTranslations(application); // as the program does at its start
    return RUN_ALL_TESTS();
}
