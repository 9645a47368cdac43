// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/folders.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tavi {
namespace {

void touch(const QString &path)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

TEST(Folders, TheDataLiesBesideTheProgramOrInShareTavitype)
{
    QTemporaryDir prefix;
    const QString bin = prefix.filePath("bin");
    QDir().mkpath(bin);
    EXPECT_EQ(dataFolder(bin), bin); // no data anywhere: beside the program, where it says what is missing
    touch(prefix.filePath("share/tavitype/Gpz.tav"));
    EXPECT_EQ(dataFolder(bin), prefix.filePath("share/tavitype")); // installed, wherever the prefix
    touch(bin + "/Gpz.tav");
    EXPECT_EQ(dataFolder(bin), bin); // a build folder holds its data beside the program
}

TEST(Folders, SettingsStayBesideWritableData)
{
    QTemporaryDir build;
    EXPECT_EQ(settingsFile(build.path()), build.path() + "/sysctr.tav");
}

} // namespace
} // namespace tavi
