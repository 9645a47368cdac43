#include "fixture.h"

#include "helpform.h"
#include "platform/musicplayer.h"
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

class Music : public ProgramTest {
  public:
    using ProgramTest::windows; // the callers below reach the other windows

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
        form().soundok = 1;
        form().setflags.fill("true");
    }
    void closeReport()
    {
        whenModalShown([](QWidget *report) { static_cast<QDialog *>(report)->close(); });
    }
    FakePlayer *player = nullptr;
};

TEST_F(Music, AfterTheStartTheTunesFollowInTheirOrder)
{
    form().musicno = 1;
    form().musicByMainSwitch(); // as at start
    for (int i = 0; i < 5; ++i)
        player->end();
    EXPECT_EQ(player->opened,
              (QStringList{"music2.mid", "music2.mid", "music3.mid", "music4.mid", "music1.mid", "music2.mid"}));
}

TEST_F(Music, ANoticeWhileATunePlaysIsLeftOver)
{
    form().musicplay();
    emit player->notified(); // the tune that was replaced, reporting late
    EXPECT_EQ(player->opened.size(), 1);
}

TEST_F(Music, EachExerciseStartPlaysTheNextTune)
{
    form().musicno = 1;
    form().Label44Click();
    closeReport();
    form().esckeydo(); // the report's close plays the next tune too
    form().Label31Click();
    EXPECT_EQ(player->opened, (QStringList{"music2.mid", "music3.mid", "music4.mid"}));
    closeReport();
    form().enesckeydo();
}

struct Caller {
    const char *what;
    int flag;
    std::function<void(Music &, TForm1 &)> act;
};

class EachCaller : public Music, public ::testing::WithParamInterface<Caller> {};

void PrintTo(const Caller &c, std::ostream *out)
{
    *out << c.what;
}

TEST_P(EachCaller, PlaysWhenItsSwitchIsOnAndStopsWhenItIsOff)
{
    const Caller &caller = GetParam();
    for (const bool on : {true, false}) {
        form().setflags[static_cast<std::size_t>(caller.flag)] = on ? "true" : "false";
        player->opened.clear();
        player->closes = 0;
        caller.act(*this, form());
        EXPECT_EQ(player->opened.size(), on ? 1 : 0) << caller.what << on;
        EXPECT_EQ(player->closes, on ? 0 : 1) << caller.what << on;
        if (form().ToolBar1->isHidden()) { // an exercise: end it without music of its own
            form().setflags[0] = "false";
            whenModalShown([](QWidget *report) { static_cast<QDialog *>(report)->close(); });
            form().runmode == 1 && form().entext(1)->isVisible() ? form().enesckeydo() : form().esckeydo();
            form().setflags[0] = "true";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Callers, EachCaller,
    ::testing::Values(Caller{"Chinese drill", 1, [](Music &, TForm1 &f) { f.Label44Click(); }},
                      Caller{"radical drill", 1, [](Music &, TForm1 &f) { f.Label49Click(); }},
                      Caller{"English drill", 2, [](Music &, TForm1 &f) { f.Label31Click(); }},
                      Caller{"word list", 3, [](Music &, TForm1 &f) { f.Label22Click(); }},
                      Caller{"settings saved", 0,
                             [](Music &m, TForm1 &f) {
                                 f.Label6Click();
                                 m.windows().helpme->ToolButton1Click();
                             }},
                      Caller{"message confirmed", 0, [](Music &m, TForm1 &) { m.windows().message->aClick(); }},
                      Caller{"report closed", 0, [](Music &m, TForm1 &) { m.windows().report->done(0); }}));

TEST_F(Music, ATestStartFollowsTheTestSwitch)
{
    form().setflags[1] = "false";
    form().Label27Click();
    EXPECT_EQ(player->opened.size(), 1);
    form().setflags[4] = "false";
    form().sharetext.clear();
    whenModalShown([this](QWidget *) { windows().message->bClick(); });
    form().SpeedButton4Click();
    whenModalShown([this](QWidget *) { windows().message->aClick(); });
    form().SpeedButton4Click();
}

TEST_F(Music, WithoutSoundDevicesEverythingIsSilent)
{
    form().soundok = 0;
    form().musicplay();
    form().nomusicplay();
    form().Label44Click();
    emit player->notified();
    EXPECT_TRUE(player->opened.isEmpty());
    EXPECT_EQ(player->closes, 0);
    closeReport();
    form().esckeydo();
}

TEST_F(Music, ATuneThatCannotPlayDoesNotStopTheDrill)
{
    player->openWorks = false;
    form().Label44Click();
    EXPECT_EQ(form().runmode, 1);
    EXPECT_TRUE(form().text(1)->hasFocus());
    EXPECT_FALSE(player->playing);
    closeReport();
    form().esckeydo();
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
    EXPECT_EQ(form().soundok, 1); // the server counts as somewhere to play: it was asked once
    form().ToolButtonClick(1);
    QTest::mouseClick(form().Label44, Qt::LeftButton);
    EXPECT_TRUE(form().text(1)->hasFocus());
    EXPECT_TRUE(form().MediaPlayer1->notify);
    // The drill runs while the tune's sound output is still waiting for the server.
    EXPECT_TRUE(QTest::qWaitFor([this] { return connections() >= 2; }, 20000));
    EXPECT_FALSE(form().MediaPlayer1->stopped());
    reportAfter([this] { QTest::keyClick(form().text(1), Qt::Key_Escape); }); // and takes keys
    EXPECT_TRUE(form().text(1)->isHidden());
}

} // namespace
} // namespace tavi::testing
