// SPDX-License-Identifier: GPL-3.0-or-later
#include "fixture.h"

#include "platform/shortcuts.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <sys/stat.h>

namespace tavi::testing {
namespace {

// A home folder of the test's own, with a desktop folder in it.
class Shortcuts : public ProgramTest {
  protected:
    void SetUp() override
    {
        for (const char *name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_DATA_DIRS"})
            saved_.emplace_back(name, qgetenv(name));
        qputenv("HOME", home_.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", (home_.path() + "/.config").toUtf8());
        // The system's data folders are the test's own: an installed package's icon there
        // would be found instead of the one the test puts in place.
        QDir(system_.path()).mkpath("applications");
        qputenv("XDG_DATA_DIRS", system_.path().toUtf8());
        QDir(home_.path()).mkpath("Desktop");
        ProgramTest::SetUp();
    }
    void TearDown() override
    {
        for (const auto &[name, value] : saved_)
            qputenv(name, value);
    }
    void prepareAppdir() override
    {
        if (!switches.isEmpty())
            writeDataFile("sysctr.tav",
                          "10\r\n5\r\n30\r\ntrue\r\ntrue\r\ntrue\r\ntrue\r\ntrue\r\nfalse\r\n" + switches);
    }
    QString dataHome() const override { return home_.path() + "/.local/share"; }
    QString desktop() const { return home_.path() + "/Desktop"; }
    QString applications() const { return home_.path() + "/.local/share/applications"; }
    static QString read(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    QByteArray switches; // lines 9 and 10 of the settings file; empty: no settings file
    QTemporaryDir home_;
    QTemporaryDir system_; // the system's data folders
    std::vector<std::pair<const char *, QByteArray>> saved_;
};

TEST_F(Shortcuts, TheLauncherShowsThePackagesIconOrTheProgramsOwnPicture)
{
    // Without the package: the program's own picture, drawn into the user's data folder.
    const QString picture = home_.path() + "/.local/share/TaviType/tavitype.png";
    // The line breaks around the key make this match a whole line, not the start of a longer
    // value.
    EXPECT_TRUE(read(desktop() + "/Tavi Xp.desktop").contains("\nIcon=" + picture + "\n"));
    EXPECT_EQ(QImage(picture).size(), QSize(128, 128));
    // With the package's icon in the theme: the icon by its name.
    QDir(home_.path()).mkpath(".local/share/icons/hicolor/scalable/apps");
    QFile icon(home_.path() + "/.local/share/icons/hicolor/scalable/apps/tavitype.svg");
    ASSERT_TRUE(icon.open(QIODevice::WriteOnly));
    icon.write("<svg xmlns=\"http://www.w3.org/2000/svg\"/>");
    icon.close();
    // Writes over the launcher from the start, which now has to name the theme icon instead of the
    // picture's path.
    ASSERT_TRUE(createShortcut("DESKTOP", appdir() + "/tavi", "Tavi Xp"));
    EXPECT_TRUE(read(desktop() + "/Tavi Xp.desktop").contains("\nIcon=tavitype\n"));
}

TEST_F(Shortcuts, FolderNamesGiveTheirFoldersInAnyCase)
{
    EXPECT_EQ(specialFolder("DESKTOP"), desktop());
    EXPECT_EQ(specialFolder("desktop"), desktop());
    EXPECT_EQ(specialFolder("DesktopDirectory"), desktop());
    EXPECT_EQ(specialFolder("PROGRAMS"), applications());
    EXPECT_EQ(specialFolder("startup"), home_.path() + "/.config/autostart");
    // The fixture makes only the Desktop folder, so this one was made by the program's own code.
    EXPECT_TRUE(QDir(home_.path() + "/.config/autostart").exists());
    // DESKTOPS is here to show that a name must match in full, not just by its beginning.
    for (const char *none : {"RECYCLE", "CONTROLS", "DRIVES", "SENDTO", "NETWORK", "", "DESKTOPS"})
        EXPECT_EQ(specialFolder(none), QString()) << none;
    EXPECT_FALSE(createShortcut("RECYCLE", "/x/tavi", "Tavi Xp"));
    QDir(desktop()).removeRecursively();
    EXPECT_EQ(specialFolder("DESKTOP"), QString()); // no desktop folder: no desktop shortcut
}

TEST_F(Shortcuts, EachStartLeavesOneExecutableShortcutInEachFolder)
{
    MainWindow second(appdir()); // a second start
    for (const QString &folder : {desktop(), applications()}) {
        // Comparing the whole listing also catches a second launcher left under another name.
        EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"Tavi Xp.desktop"}) << folder.toStdString();
        const QString entry = read(folder + "/Tavi Xp.desktop");
        EXPECT_TRUE(entry.contains("\nName=Tavi Xp\n"));
        EXPECT_TRUE(entry.contains("\nExec=\"" + appdir() + "/tavi\"\n")) << entry.toStdString();
        EXPECT_TRUE(QFile::permissions(folder + "/Tavi Xp.desktop") & QFile::ExeOwner);
        // What the desktop's own checker says of it: nothing.
        QProcess validate;
        validate.start(QStringLiteral("desktop-file-validate"), {folder + "/Tavi Xp.desktop"});
        // This fails too when the checker is not installed, as the process then never runs.
        ASSERT_TRUE(validate.waitForFinished());
        EXPECT_EQ(validate.exitCode(), 0);
        // The checker can print remarks and still end with status 0, so its output has to be empty
        // as well.
        EXPECT_EQ(validate.readAll(), "") << folder.toStdString();
    }
}

// A start writes a launcher only when it would say something else: an unchanged one is not
// replaced (a replaced file is a new file, with a new inode), a changed one is.
TEST_F(Shortcuts, ALauncherIsWrittenAgainOnlyWhenItWouldChange)
{
    const QString launcher = desktop() + "/Tavi Xp.desktop";
    // Gives 0 when the launcher cannot be read, which the assertion below rules out for the first
    // reading.
    const auto inode = [&launcher] {
        struct stat info {};
        return ::stat(QFile::encodeName(launcher).constData(), &info) == 0 ? info.st_ino : ino_t(0);
    };
    const QString written = read(launcher);
    const ino_t first = inode();
    ASSERT_NE(first, ino_t(0));
    {
        MainWindow second(appdir());
    }
    EXPECT_EQ(inode(), first);
    // Appending edits the file in place and keeps its inode, so a different inode afterwards can
    // only come from the third start.
    QFile changed(launcher);
    ASSERT_TRUE(changed.open(QIODevice::Append));
    changed.write("X-Changed=true\n");
    changed.close();
    {
        MainWindow third(appdir());
    }
    EXPECT_NE(inode(), first);
    EXPECT_EQ(read(launcher), written);
}

TEST_F(Shortcuts, AProgramFolderWithSpacesQuotesAndDollarsIsWrittenSoTheDesktopReadsIt)
{
    // Each quote and dollar gets one backslash for the quoted argument, and that backslash is
    // doubled for the file: $5 becomes \\$5. Spaces need nothing beyond the surrounding quotes.
    const QString odd = home_.path() + "/my \"tavi\" $5";
    ASSERT_TRUE(QDir().mkpath(odd));
    ASSERT_TRUE(createShortcut("PROGRAMS", odd + "/tavi", "Tavi Xp"));
    const QString entry = read(applications() + "/Tavi Xp.desktop");
    EXPECT_TRUE(entry.contains("Exec=\"" + home_.path() + "/my \\\\\"tavi\\\\\" \\\\$5/tavi\"\n"))
        << entry.toStdString();
}

// An installed package's menu entry that starts this very program, by its path or by its
// name on the PATH.
class InstalledEntry : public Shortcuts, public ::testing::WithParamInterface<const char *> {
  protected:
    void SetUp() override
    {
        saved_.emplace_back("PATH", qgetenv("PATH"));
        Shortcuts::SetUp();
    }
    void prepareAppdir() override
    {
        writeDataFile("tavi", "#!/bin/sh\n");
        QFile::setPermissions(appdir() + "/tavi", QFile::ReadOwner | QFile::ExeOwner);
        qputenv("PATH", (appdir() + ":/usr/bin:/bin").toUtf8());
        QFile entry(system_.path() + "/applications/tavitype.desktop");
        ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
        entry.write(QStringLiteral("[Desktop Entry]\nType=Application\nName=TaviType\nExec=%1\n")
                        .arg(QString::fromUtf8(GetParam()).replace("APPDIR", appdir()))
                        .toUtf8());
    }
};

// The start during set-up found the package's entry, so it left out its own menu launcher but
// still wrote the desktop one.
TEST_P(InstalledEntry, KeepsTheMenuFromASecondEntryButNotTheDesktop)
{
    EXPECT_FALSE(QFile::exists(applications() + "/Tavi Xp.desktop"));
    EXPECT_TRUE(QFile::exists(desktop() + "/Tavi Xp.desktop"));
    EXPECT_TRUE(menuEntryLaunches(appdir() + "/tavi"));
    EXPECT_FALSE(menuEntryLaunches(appdir() + "/other"));
}

INSTANTIATE_TEST_SUITE_P(ByPathOrName, InstalledEntry, ::testing::Values("APPDIR/tavi", "tavi %U"));

class ShortcutsOff : public Shortcuts {
  protected:
    void SetUp() override
    {
        // Has to be set before the inherited set-up, because prepareAppdir reads it there to
        // decide whether to write the settings file.
        switches = "false\r\nfalse\r\n";
        Shortcuts::SetUp();
    }
};

TEST_F(ShortcutsOff, NothingIsWritten)
{
    EXPECT_TRUE(QDir(desktop()).entryList(QDir::Files).isEmpty());
    EXPECT_FALSE(QFile::exists(applications() + "/Tavi Xp.desktop"));
}

} // namespace
} // namespace tavi::testing
