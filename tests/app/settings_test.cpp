// SPDX-License-Identifier: GPL-3.0-or-later
#include "fixture.h"
#include "platform/settingsfile.h"
#include <QComboBox>
#include <QSpinBox>
#include <QTemporaryDir>

#include "settings/settings.h"
#include "settingsdialog.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <sys/stat.h>

namespace tavi::testing {
namespace {

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A settings file given before the start, as it lies in the program folder.
class SettingsAtStart : public ProgramTest {
  protected:
    void prepareAppdir() override
    {
        if (!fileText.isEmpty())
            writeDataFile("sysctr.tav", fileText);
    }
    QByteArray fileText;
};

struct StartCase {
    const char *what;
    QByteArray file;
    int practiceMinutes;
    bool mainMusic;
    bool problem;
};

void PrintTo(const StartCase &c, std::ostream *out)
{
    *out << c.what;
}

class EachSettingsFile : public SettingsAtStart, public ::testing::WithParamInterface<StartCase> {
  protected:
    void prepareAppdir() override
    {
        fileText = GetParam().file;
        SettingsAtStart::prepareAppdir();
    }
};

TEST_P(EachSettingsFile, GivesItsValuesOrTheDefaultsWithAReason)
{
    const StartCase &c = GetParam();
    EXPECT_EQ(form().settings().practiceMinutes, c.practiceMinutes);
    EXPECT_EQ(form().settings().musicFor(Music::Main), c.mainMusic);
    EXPECT_EQ(!form().settingsProblem().isEmpty(), c.problem);
}

INSTANTIATE_TEST_SUITE_P(
    Files, EachSettingsFile,
    ::testing::Values(StartCase{"no file", "", 10, true, false},
                      StartCase{"plain, three lines, capital True", "3\r\n4\r\n5\r\nTrue\r\n", 3, false, false},
                      StartCase{"rich text",
                                "{\\rtf1\\ansi\\ansicpg936{\\fonttbl{\\f0\\fnil\\fcharset134 \\'cb\\'ce;}}"
                                "\\f0 7\\par 8\\par 9\\par false\\par}",
                                7, false, false},
                      StartCase{"a limit that is not a number", "7\r\nfive\r\n9\r\nfalse\r\n", 10, true, true},
                      StartCase{"rich text, then five megabytes of paragraph marks",
                                "{\\rtf1 7\\par 8\\par 9\\par false\\par" + QByteArray("\\par").repeated(1'250'000) +
                                    "}",
                                7, false, false},
                      StartCase{"a million opening braces", QByteArray(1'000'000, '{'), 10, true, true}));

class BadSettings : public SettingsAtStart {
  protected:
    void prepareAppdir() override
    {
        fileText = "7\r\nfive\r\n9\r\n";
        SettingsAtStart::prepareAppdir();
    }
};

TEST_F(BadSettings, TheReasonNamesTheFileAndTheLine)
{
    const QString problem = form().settingsProblem();
    EXPECT_TRUE(problem.contains(appdir() + "/sysctr.tav")) << problem.toStdString();
    EXPECT_TRUE(problem.contains(QStringLiteral("第 2 行"))) << problem.toStdString();
    EXPECT_TRUE(problem.contains(QStringLiteral("five"))) << problem.toStdString();
    EXPECT_EQ(form().settings().testMinutes, 5); // the shipped values, all of them
    EXPECT_EQ(form().settings().wordMinutes, 30);
}

class LongBadLine : public SettingsAtStart {
  protected:
    void prepareAppdir() override
    {
        fileText = "7\r\n";
        for (int i = 0; i < 299; ++i)
            fileText += static_cast<char>(i % 2 == 0 ? 0x01 : 0xFF); // control characters, no GBK
        fileText += "\r\n9\r\n";
        SettingsAtStart::prepareAppdir();
    }
};

TEST_F(LongBadLine, IsQuotedShortAndReadable)
{
    const QString problem = form().settingsProblem();
    const qsizetype open = problem.indexOf(QStringLiteral("的“")), close = problem.indexOf(QStringLiteral("”不是"));
    ASSERT_GT(open, 0) << problem.toStdString();
    const QString quoted = problem.mid(open + 2, close - open - 2);
    EXPECT_TRUE(quoted.startsWith(QStringLiteral("?\\xFF?\\xFF"))) << quoted.toStdString();
    EXPECT_TRUE(quoted.endsWith(QStringLiteral("…")));
    EXPECT_LE(quoted.size(), 41 * 4); // forty characters at most, each at worst \xNN
}

class SettingsPipe : public SettingsAtStart {
  protected:
    void prepareAppdir() override
    {
        ASSERT_EQ(::mkfifo(QFile::encodeName(appdir() + "/sysctr.tav").constData(), 0600), 0);
    }
};

TEST_F(SettingsPipe, IsABadFileNotAWait)
{
    EXPECT_TRUE(form().settingsProblem().contains(appdir() + "/sysctr.tav"));
    EXPECT_EQ(form().settings().practiceMinutes, 10);
}

class SettingsDialogTest : public SettingsAtStart {
  protected:
    void prepareAppdir() override
    {
        fileText = "12\r\n7\r\n25\r\ntrue\r\nfalse\r\ntrue\r\ntrue\r\nfalse\r\ntrue\r\nfalse\r\ntrue\r\n";
        SettingsAtStart::prepareAppdir();
    }
    void open() { chooseMenu(5, "settingsEntry"); }
    SettingsDialog &settingsDialog() { return dialog<tavi::SettingsDialog>(); }
    template <class T = QWidget> T *control(const char *name)
    {
        T *found = settingsDialog().findChild<T *>(QLatin1String(name));
        if (!found)
            ADD_FAILURE() << "no " << name << " in the settings dialog";
        return found;
    }
    QLineEdit *limit(const char *name) { return control<QLineEdit>(name); }
    // The switches in the file's order.
    QCheckBox *switchAt(std::size_t k)
    {
        constexpr std::array<const char *, kSwitches> kNames{
            "mainMusic", "chineseMusic",    "englishMusic", "wordMusic",  "testMusic",
            "keySound",  "desktopShortcut", "menuShortcut", "nextKeyLit", "radicalKeyLit"};
        return control<QCheckBox>(kNames.at(k));
    }
    void click(const char *button) { QTest::mouseClick(control(button), Qt::LeftButton); }
    QString settingsPath() const { return appdir() + "/sysctr.tav"; }
};

TEST_F(SettingsDialogTest, ShowsTheLoadedValuesOverTheMainWindow)
{
    open();
    EXPECT_TRUE(settingsDialog().isVisible());
    EXPECT_FALSE(settingsDialog().isModal());
    EXPECT_EQ(settingsDialog().size(), QSize(526, 516));
    EXPECT_EQ(settingsDialog().pos(), form().pos() + QPoint((640 - 526) / 2, (450 - 516) / 2 + 10));
    EXPECT_EQ(control("close")->geometry(), QRect(494, 5, 17, 14));
    EXPECT_EQ(limit("practiceMinutes")->text(), "12");
    EXPECT_EQ(limit("wordMinutes")->text(), "25");
    // The file has eleven lines: the keyboard's switches show their shipped values.
    const std::array<bool, kSwitches> checked{true, false, true, true, false, true, false, true, true, false};
    for (std::size_t k = 0; k < kSwitches; ++k)
        EXPECT_EQ(switchAt(k)->isChecked(), checked[k]) << k;
    EXPECT_TRUE(switchAt(5)->isHidden());
    // The notes of the size and of the pause are whole on their lines.
    for (const char *name : {"interfaceSizeNote", "splitPauseNote", "dailyGoalNote"}) {
        const QLabel *note = control<QLabel>(name);
        EXPECT_LE(note->sizeHint().width(), note->width()) << note->text().toStdString();
    }
}

TEST_F(SettingsDialogTest, OkWritesRichTextAndReadsItBack)
{
    open();
    limit("practiceMinutes")->setText("15");
    switchAt(1)->setChecked(true);
    switchAt(8)->setChecked(false); // the keyboard lights nothing
    switchAt(9)->setChecked(true);  // but the radical's key
    EXPECT_EQ(control<QComboBox>("interfaceSize")->currentText(), QStringLiteral("100%")); // none in the file
    control<QComboBox>("interfaceSize")->setCurrentIndex(2);
    EXPECT_EQ(control<QSpinBox>("splitPause")->value(), 3); // none in the file: the shipped pause
    control<QSpinBox>("splitPause")->setValue(0);
    EXPECT_EQ(control<QSpinBox>("dailyGoal")->value(), 15); // none in the file: the shipped goal
    control<QSpinBox>("dailyGoal")->setValue(40);
    click("ok");
    EXPECT_FALSE(settingsDialog().isVisible());
    const QByteArray written = readFile(settingsPath());
    EXPECT_TRUE(written.startsWith("{\\rtf1")) << written.toStdString();
    const std::array<GbkString, kSettingLines> lines = settingLines(written.toStdString());
    EXPECT_EQ(lines[0], "15");
    EXPECT_EQ(lines[4], "true");
    EXPECT_EQ(lines[8], "true"); // the hidden key-sound switch kept its value
    EXPECT_EQ(lines[11], "false");
    EXPECT_EQ(lines[12], "true");
    EXPECT_EQ(lines[13], "150");
    EXPECT_EQ(lines[14], "0");
    EXPECT_EQ(lines[15], "40");
    EXPECT_EQ(form().settings().dailyGoalMinutes, 40);
    EXPECT_EQ(form().settings().interfacePercent, 150);
    EXPECT_EQ(form().settings().splitPauseSeconds, 0);
    EXPECT_EQ(form().settings().practiceMinutes, 15);
    EXPECT_FALSE(form().settings().nextKeyLit);
    EXPECT_TRUE(form().settings().radicalKeyLit);
    EXPECT_TRUE(form().settings().musicFor(Music::Chinese));
    EXPECT_EQ(QDir(appdir()).entryList(QDir::Files).filter("sysctr").size(), 1); // no temporary left
}

TEST_F(SettingsDialogTest, DefaultsThenCancelLeavesTheFileAndTheFields)
{
    const QByteArray before = readFile(settingsPath());
    open();
    click("defaults");
    EXPECT_EQ(limit("practiceMinutes")->text(), "10");
    EXPECT_EQ(limit("wordMinutes")->text(), "30");
    EXPECT_FALSE(switchAt(5)->isChecked());
    click("cancel");
    EXPECT_FALSE(settingsDialog().isVisible());
    EXPECT_EQ(readFile(settingsPath()), before);
    EXPECT_EQ(form().settings().practiceMinutes, 12);
    open(); // the values last loaded, not the cancelled ones
    EXPECT_EQ(limit("practiceMinutes")->text(), "12");
}

TEST_F(SettingsDialogTest, DefaultsThenOkTurnsTheHiddenSwitchOff)
{
    open();
    click("defaults");
    click("ok");
    EXPECT_FALSE(form().settings().keySound);
    EXPECT_EQ(form().settings().wordMinutes, 30);
}

TEST_F(SettingsDialogTest, ATimeThatIsNotZeroTo999MinutesIsRefused)
{
    const QByteArray before = readFile(settingsPath());
    for (const char *bad : {"", "abc", "1000", "-1", "2.5", " 5"}) {
        open();
        limit("testMinutes")->setText(bad);
        QString said;
        ModalAnswers answers([&said](QDialog &box) {
            said = static_cast<QMessageBox &>(box).text();
            return int(QMessageBox::Ok);
        });
        click("ok");
        EXPECT_TRUE(said.contains(QStringLiteral("测试时间"))) << bad;
        EXPECT_TRUE(settingsDialog().isVisible()) << bad;
        EXPECT_EQ(readFile(settingsPath()), before) << bad;
        EXPECT_EQ(form().settings().testMinutes, 7) << bad;
        settingsDialog().close();
    }
}

TEST_F(SettingsDialogTest, AReadOnlySettingsFileIsRefusedWithAMessage)
{
    QFile::setPermissions(settingsPath(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    const QByteArray before = readFile(settingsPath());
    open();
    limit("practiceMinutes")->setText("15");
    QString said;
    ModalAnswers answers([&said](QDialog &box) {
        said = static_cast<QMessageBox &>(box).text();
        return int(QMessageBox::Ok);
    });
    click("ok");
    EXPECT_TRUE(said.contains(QStringLiteral("无法保存设置文件"))) << said.toStdString();
    EXPECT_EQ(readFile(settingsPath()), before);
    EXPECT_EQ(form().settings().practiceMinutes, 12);
    settingsDialog().close();
}

TEST_F(SettingsDialogTest, SavingDuringALessonLeavesItsText)
{
    writeDataFile("Gpz.tav", toGbk(QStringLiteral("中国人民").repeated(40)).c_str());
    open();
    chooseMenu(1, "highFrequencyEntry"); // the dialog is modeless: a drill can start under it
    auto *line = find<GbkLabel>("modelLine1", "chinesePage");
    const GbkString shown = line->caption();
    click("ok");
    EXPECT_EQ(line->caption(), shown);
    QTest::mouseClick(find("nextPage", "chinesePage"), Qt::LeftButton);
    EXPECT_EQ(byteLength(line->caption()), 66); // the lesson goes on: the settings never replaced it
    EXPECT_TRUE(toQt(line->caption()).contains(QStringLiteral("中国人民")));
    reportAfter([&] { QTest::keyClick(find("row1", "chinesePage"), Qt::Key_Escape); });
}

// Ctrl+plus and Ctrl+minus in a row step the interface's size, kept for the next start,
// and type nothing.
TEST_F(SettingsDialogTest, CtrlPlusAndMinusInARowStepTheSizeAndTypeNothing)
{
    writeDataFile("Gpz.tav", toGbk(QStringLiteral("中国人民大家王一是在").repeated(20)).c_str());
    chooseMenu(1, "highFrequencyEntry");
    QWidget *row = find("row1", "chinesePage");
    ASSERT_NE(row, nullptr);
    QTest::keyClick(row, Qt::Key_Plus, Qt::ControlModifier);
    QTest::keyClick(row, Qt::Key_Equal, Qt::ControlModifier);
    EXPECT_EQ(static_cast<QLineEdit *>(row)->text(), QString());
    EXPECT_EQ(form().settings().interfacePercent, 150);
    EXPECT_EQ(settingLines(readFile(settingsPath()).toStdString())[13], "150");
    EXPECT_EQ(toQt(hint()), QStringLiteral("界面大小改为 150%，下次启动时生效。"));
    QTest::keyClick(row, Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(form().settings().interfacePercent, 125);
    EXPECT_EQ(static_cast<QLineEdit *>(row)->text(), QString());
}

// Before the application is made: the file's size as Qt's scale, unless the user set one.
TEST(InterfaceSize, TheSettingsSizeBecomesQtsScaleUnlessTheUserSetOne)
{
    QTemporaryDir data;
    QFile file(data.path() + "/sysctr.tav");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(
        "10\r\n5\r\n30\r\ntrue\r\ntrue\r\ntrue\r\ntrue\r\ntrue\r\nfalse\r\ntrue\r\ntrue\r\ntrue\r\nfalse\r\n175\r\n");
    file.close();
    const QByteArray before = qgetenv("QT_SCALE_FACTOR");
    qunsetenv("QT_SCALE_FACTOR");
    applyInterfaceSize(data.path());
    EXPECT_EQ(qgetenv("QT_SCALE_FACTOR"), "1.75");
    qputenv("QT_SCALE_FACTOR", "1.2");
    applyInterfaceSize(data.path());
    EXPECT_EQ(qgetenv("QT_SCALE_FACTOR"), "1.2");
    if (before.isEmpty())
        qunsetenv("QT_SCALE_FACTOR");
    else
        qputenv("QT_SCALE_FACTOR", before);
}

} // namespace
} // namespace tavi::testing
