// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/desktopentry.h"

#include <gtest/gtest.h>

namespace tavi {
namespace {

TEST(DesktopEntry, TheProgramPathIsQuotedAndEscapedTwice)
{
    struct Case {
        const char *path;
        const char *exec; // as it stands in the file
    };
    const Case cases[] = {
        {"/usr/lib/tavi/tavi", R"("/usr/lib/tavi/tavi")"},
        {"/home/li/Tavi Type/tavi", R"("/home/li/Tavi Type/tavi")"},
        {R"(/home/li/say "hi"/tavi)", R"("/home/li/say \\"hi\\"/tavi")"},
        {"/home/li/$HOME/tavi", R"("/home/li/\\$HOME/tavi")"},
        {"/home/li/`x`/tavi", R"("/home/li/\\`x\\`/tavi")"},
        {R"(/home/li/a\b/tavi)", R"("/home/li/a\\\\b/tavi")"},
        {"/home/li/100%/tavi", R"("/home/li/100%%/tavi")"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(execArgument(c.path), c.exec) << c.path;
}

TEST(DesktopEntry, NamesTheLauncherAndItsProgram)
{
    EXPECT_EQ(desktopEntryText("Tavi Xp", "/opt/tavi/tavi"), "[Desktop Entry]\n"
                                                             "Type=Application\n"
                                                             "Name=Tavi Xp\n"
                                                             "Comment=Wubi and English typing practice\n"
                                                             "Comment[zh_CN]=五笔字型和英文打字练习\n"
                                                             "Exec=\"/opt/tavi/tavi\"\n"
                                                             "Terminal=false\n"
                                                             "Categories=Education;\n");
}

TEST(DesktopEntry, NamesItsIconWhenItHasOne)
{
    EXPECT_NE(desktopEntryText("Tavi Xp", "/opt/tavi/tavi", "tavitype").find("\nIcon=tavitype\n"), std::string::npos);
    EXPECT_NE(desktopEntryText("Tavi Xp", "/opt/tavi/tavi", R"(/home/li/a\b.png)").find("\nIcon=/home/li/a\\\\b.png\n"),
              std::string::npos);
}

TEST(DesktopEntry, TheProgramOfAnExecKeyIsReadBack)
{
    for (const char *path : {"/usr/bin/tavi", "/home/a b/my \"tavi\" $5/100%/tavi", "/x/back\\slash/tavi"})
        EXPECT_EQ(execProgram(desktopEntryText("Tavi Xp", path)), path) << path;
    struct Case {
        const char *entry;
        const char *program;
    };
    for (const Case &c : {Case{"[Desktop Entry]\nExec=tavi %U\n", "tavi"},
                          Case{"[Desktop Entry]\r\nName=x\r\nExec=/opt/t/tavi\r\n", "/opt/t/tavi"},
                          Case{"[Desktop Action new]\nExec=other\n[Desktop Entry]\nExec=tavi\n", "tavi"},
                          Case{"[Desktop Entry]\nName=no program\n", ""}})
        EXPECT_EQ(execProgram(c.entry), c.program) << c.entry;
}

} // namespace
} // namespace tavi
