// SPDX-License-Identifier: GPL-3.0-or-later
#include "fixture.h"

#include "platform/musicplayer.h"
#include "settingsdialog.h"
#include "smf.h"

#include <QFile>
#include <QFileInfo>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace tavi::testing {
namespace {

// A player that keeps what it was asked to do.
class FakePlayer : public MusicPlayer {
  public:
    bool open(const QString &file) override
    {
        opened.append(QFileInfo(file).fileName());
        playing = false;
        return openWorks;
    }
    void play() override { playing = true; }
    void close() override
    {
        ++closes;
        playing = false;
        notify = false;
    }
    bool stopped() const override { return !playing; }
    void end()
    {
        playing = false;
        emit notified();
    }

    QStringList opened;
    int closes = 0;
    bool playing = false;
    bool openWorks = true;
};

class MusicTest : public ProgramTest {
  public:
    // The callers below start exercises.
    using ProgramTest::chooseMenu;
    using ProgramTest::dialog;
    using ProgramTest::find;

    // The settings file with the switch of `who` set, read anew.
    void setMusic(Music who, bool on)
    {
        settings.music[static_cast<std::size_t>(who)] = on;
        writeDataFile("sysctr.tav", QByteArray::fromStdString(settingsFileText(settings)));
        ASSERT_TRUE(form().loadSettings());
    }
    // Ends the running exercise with Esc, the report closed at once.
    void endWithEsc()
    {
        reportAfter([this] { QTest::keyClick(form().focusWidget(), Qt::Key_Escape); });
    }
    FakePlayer *player = nullptr;

  protected:
    void prepareAppdir() override
    {
        for (const char *name : {"Gpz.tav", "ctest.txt"})
            writeDataFile(name, toGbk(QStringLiteral("中国人民大家")).c_str());
        writeDataFile("ywcj.tav", "fff jjj ddd kkk");
        writeDataFile("xxyy.eng", toGbk(QStringLiteral("apple*苹果\r\n")).c_str());
    }
    void SetUp() override
    {
        ProgramTest::SetUp();
        auto fake = std::make_unique<FakePlayer>();
        player = fake.get();
        form().setMusicPlayer(std::move(fake));
        form().setSoundOutputs(true);
        settings.music.fill(true);
        setMusic(Music::Main, true);
    }
    Settings settings = defaultSettings();
};

TEST_F(MusicTest, AfterTheStartTheTunesFollowInTheirOrder)
{
    form().musicByMainSwitch(); // as at start
    for (int i = 0; i < 5; ++i)
        player->end();
    EXPECT_EQ(player->opened,
              (QStringList{"music2.mid", "music2.mid", "music3.mid", "music4.mid", "music1.mid", "music2.mid"}));
}

TEST_F(MusicTest, ShowingTheWindowAgainLeavesTheTuneThatPlays)
{
    form().musicByMainSwitch(); // as once the window is first up
    form().hide();
    form().show();
    QTest::qWait(50); // the idle moment after showing
    EXPECT_EQ(player->opened, QStringList{"music2.mid"});
    EXPECT_TRUE(player->playing);
}

TEST_F(MusicTest, ANoticeWhileATunePlaysIsLeftOver)
{
    form().musicByMainSwitch();
    emit player->notified(); // the tune that was replaced, reporting late
    EXPECT_EQ(player->opened.size(), 1);
}

TEST_F(MusicTest, EachExerciseStartPlaysTheNextTune)
{
    chooseMenu(1, "highFrequencyEntry");
    endWithEsc(); // the report's close plays the next tune too
    chooseMenu(2, "englishBasicEntry");
    EXPECT_EQ(player->opened, (QStringList{"music2.mid", "music3.mid", "music4.mid"}));
    endWithEsc();
}

TEST_F(MusicTest, SavingTheSettingsDuringADrillLeavesItsMusicUntilTheLearnerIsBack)
{
    setMusic(Music::Main, false);
    chooseMenu(1, "highFrequencyEntry");
    ASSERT_TRUE(player->playing);
    player->opened.clear();
    player->closes = 0;
    chooseMenu(5, "settingsEntry");
    QTest::mouseClick(dialog<SettingsDialog>().findChild<QWidget *>("ok"), Qt::LeftButton);
    EXPECT_TRUE(player->playing); // the drill's own switch holds while it runs
    EXPECT_EQ(player->closes, 0);
    EXPECT_TRUE(player->opened.isEmpty());
    endWithEsc();
    EXPECT_FALSE(player->playing); // back on the start screen: its switch, off
}

struct Caller {
    const char *what;
    Music who; // whose switch
    std::function<void(MusicTest &)> act;
};

class EachCaller : public MusicTest, public ::testing::WithParamInterface<Caller> {};

void PrintTo(const Caller &c, std::ostream *out)
{
    *out << c.what;
}

TEST_P(EachCaller, PlaysWhenItsSwitchIsOnAndStopsWhenItIsOff)
{
    const Caller &caller = GetParam();
    for (const bool on : {true, false}) {
        setMusic(caller.who, on);
        player->opened.clear();
        player->closes = 0;
        caller.act(*this);
        EXPECT_EQ(player->opened.size(), on ? 1 : 0) << caller.what << on;
        EXPECT_EQ(player->closes, on ? 0 : 1) << caller.what << on;
        if (form().exercise())
            endWithEsc();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Callers, EachCaller,
    ::testing::Values(
        Caller{"Chinese drill", Music::Chinese, [](MusicTest &m) { m.chooseMenu(1, "highFrequencyEntry"); }},
        Caller{"radical drill", Music::Chinese, [](MusicTest &m) { m.chooseMenu(1, "radicalDrillEntry"); }},
        Caller{"English drill", Music::English, [](MusicTest &m) { m.chooseMenu(2, "englishBasicEntry"); }},
        Caller{"word list", Music::Words, [](MusicTest &m) { m.chooseMenu(4, "primaryWordsEntry"); }},
        Caller{"test", Music::Test, [](MusicTest &m) { m.chooseMenu(3, "orderedTestEntry"); }},
        Caller{"settings saved", Music::Main,
               [](MusicTest &m) {
                   m.chooseMenu(5, "settingsEntry");
                   QTest::mouseClick(m.dialog<SettingsDialog>().findChild<QWidget *>("ok"), Qt::LeftButton);
               }},
        Caller{"test given up", Music::Main,
               [](MusicTest &m) {
                   m.setMusic(Music::Test, false);
                   m.chooseMenu(3, "orderedTestEntry");
                   m.player->closes = 0;
                   ModalAnswers yes([](QDialog &) { return int(QDialog::Accepted); });
                   QTest::mouseClick(m.find("giveUpButton", "chinesePage"), Qt::LeftButton);
               }},
        Caller{"report closed", Music::Main, [](MusicTest &m) {
                   m.setMusic(Music::Chinese, false);
                   m.chooseMenu(1, "highFrequencyEntry");
                   m.player->closes = 0;
                   m.endWithEsc();
               }}));

TEST_F(MusicTest, GivingATestUpWithCancelLeavesItsMusic)
{
    chooseMenu(3, "orderedTestEntry");
    ASSERT_EQ(player->opened.size(), 1);
    ModalAnswers no([](QDialog &) { return int(QDialog::Rejected); });
    QTest::mouseClick(find("giveUpButton", "chinesePage"), Qt::LeftButton);
    EXPECT_EQ(player->opened.size(), 1);
    EXPECT_EQ(player->closes, 0);
    EXPECT_NE(form().exercise(), nullptr);
}

TEST_F(MusicTest, WithoutSoundDevicesEverythingIsSilent)
{
    form().setSoundOutputs(false);
    form().musicByMainSwitch();
    setMusic(Music::Main, false);
    chooseMenu(1, "highFrequencyEntry");
    emit player->notified();
    EXPECT_TRUE(player->opened.isEmpty());
    EXPECT_EQ(player->closes, 0);
    endWithEsc();
}

TEST_F(MusicTest, ATuneThatCannotPlayDoesNotStopTheDrill)
{
    player->openWorks = false;
    chooseMenu(1, "highFrequencyEntry");
    EXPECT_NE(form().exercise(), nullptr);
    EXPECT_TRUE(find("row1", "chinesePage")->hasFocus());
    EXPECT_FALSE(player->playing);
    endWithEsc();
}

// Four quick notes as a Standard MIDI File; `keep` of its bytes (all by default).
QString writeShortTune(const QTemporaryDir &folder, const QString &name, double keep = 1.0)
{
    const QString path = folder.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        const std::string bytes = data::standardMidiFile(data::parseTune("tempo 240\nvoice 0 100\nC5 E5 G5 C6\n"));
        file.write(bytes.data(), static_cast<qint64>(static_cast<double>(bytes.size()) * keep));
    }
    return path;
}

TEST(FluidPlayer, RendersATuneAndNoticesItsEnd)
{
    QTemporaryDir folder;
    const QString tune = writeShortTune(folder, "short.mid");
    const QString rendered = folder.filePath("out.raw");
    std::unique_ptr<MusicPlayer> player = makeFluidPlayer("file", rendered);
    bool ended = false;
    QObject::connect(player.get(), &MusicPlayer::notified, [&ended] { ended = true; });
    ASSERT_TRUE(player->open(tune));
    player->notify = true;
    player->play();
    QTRY_VERIFY_WITH_TIMEOUT(ended, 20000);
    player.reset();

    QFile output(rendered);
    ASSERT_TRUE(output.open(QIODevice::ReadOnly));
    const QByteArray samples = output.readAll();
    int loud = 0;
    for (qsizetype i = 0; i + 1 < samples.size(); i += 2)
        if (std::abs(static_cast<qint16>((static_cast<quint8>(samples[i + 1]) << 8) |
                                         static_cast<quint8>(samples[i]))) > 500)
            ++loud;
    EXPECT_GT(loud, 1000);
    EXPECT_FALSE(makeFluidPlayer("file", rendered)->open(folder.filePath("missing.mid")));
}

TEST(FluidPlayer, ATuneThatCannotBeReadIsTriedOnceAndNeverEnds)
{
    QTemporaryDir folder;
    const QString tune = writeShortTune(folder, "cut.mid", 0.5); // cut short
    std::unique_ptr<MusicPlayer> player = makeFluidPlayer("file", folder.filePath("out.raw"));
    int unplayable = 0, ended = 0;
    QObject::connect(player.get(), &MusicPlayer::unplayable, [&unplayable] { ++unplayable; });
    QObject::connect(player.get(), &MusicPlayer::notified, [&ended] { ++ended; });
    ASSERT_TRUE(player->open(tune));
    player->notify = true;
    player->play();
    EXPECT_TRUE(QTest::qWaitFor([&] { return unplayable > 0; }, 20000));
    QTest::qWait(600); // three looks of the engine later, nothing more
    EXPECT_EQ(unplayable, 1);
    EXPECT_EQ(ended, 0); // so nothing asks for the next tune either
    EXPECT_TRUE(player->stopped());
}

// A sound server that takes connections and never says a word: the program starts and
// starts a drill with music while FluidSynth is still waiting for it.
class SilentSoundServer : public ProgramTest {
  protected:
    void prepareAppdir() override
    {
        writeDataFile("Gpz.tav", toGbk(QStringLiteral("中国人民大家")).c_str());
        const std::string tune = data::standardMidiFile(data::parseTune("tempo 60\nvoice 0 100\nC5 E5 G5 C6\n"));
        for (int n = 1; n <= 5; ++n)
            writeDataFile(QStringLiteral("music%1.mid").arg(n), QByteArray::fromStdString(tune));
        const QByteArray path = QFile::encodeName(appdir() + "/native");
        listener_ = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::copy(path.begin(), path.end(), address.sun_path);
        ASSERT_EQ(bind(listener_, reinterpret_cast<const sockaddr *>(&address), sizeof address), 0);
        ASSERT_EQ(listen(listener_, 8), 0);
        before_ = qgetenv("PULSE_SERVER");
        qputenv("PULSE_SERVER", "unix:" + path);
    }
    void TearDown() override
    {
        qputenv("PULSE_SERVER", before_);
        for (const int fd : accepted_)
            ::close(fd);
        ::close(listener_);
    }
    // How many have connected so far; each connection is kept, and left unanswered.
    int connections()
    {
        for (int fd; (fd = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;)
            accepted_.push_back(fd);
        return static_cast<int>(accepted_.size());
    }

  private:
    int listener_ = -1;
    std::vector<int> accepted_;
    QByteArray before_;
};

TEST_F(SilentSoundServer, NeitherTheStartNorADrillWaitsForIt)
{
    // The server counts as somewhere to play (it was asked once), so the drill asks for a
    // tune, and runs while the tune's sound output is still waiting for the server.
    chooseMenu(1, "highFrequencyEntry");
    QWidget *row = find("row1", "chinesePage");
    EXPECT_TRUE(row->hasFocus());
    EXPECT_TRUE(QTest::qWaitFor([this] { return connections() >= 2; }, 20000));
    reportAfter([row] { QTest::keyClick(row, Qt::Key_Escape); }); // and takes keys
    EXPECT_TRUE(onStartScreen());
}

} // namespace
} // namespace tavi::testing
