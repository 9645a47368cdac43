// SPDX-License-Identifier: GPL-3.0-or-later
#include "musicplayer.h"

#include "tuneengine.h"

#include <QDir>
#include <QFile>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace tavi {

namespace {

constexpr const char *kSoundfont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

class FluidPlayer : public MusicPlayer {
  public:
    FluidPlayer(const QString &driver, const QString &file)
        : engine_({kSoundfont, driver.toStdString(), QFile::encodeName(file).toStdString()},
                  [this](std::uint64_t tune, TuneEngine::Outcome outcome, const std::string &why) {
                      // On the engine's thread: the answer is handled on this object's thread.
                      QMetaObject::invokeMethod(
                          this, [this, tune, outcome, why] { finished(tune, outcome, why); }, Qt::QueuedConnection);
                  })
    {
    }

    bool open(const QString &file) override
    {
        close();
        if (!QFile::exists(file) || !QFile::exists(QString::fromLatin1(kSoundfont)))
            return false;
        file_ = file;
        return true;
    }

    void play() override
    {
        if (file_.isEmpty())
            return;
        playing_ = true;
        engine_.play(QFile::encodeName(file_).toStdString(), ++tune_);
    }

    void close() override
    {
        notify = false;
        file_.clear();
        if (!playing_)
            return;
        playing_ = false;
        ++tune_; // whatever the engine still says of the old tune is out of date
        engine_.stop();
    }

    bool stopped() const override { return !playing_; }

  private:
    void finished(std::uint64_t tune, TuneEngine::Outcome outcome, const std::string &why)
    {
        if (tune != tune_)
            return;
        playing_ = false;
        if (outcome == TuneEngine::Outcome::Failed) {
            std::fprintf(stderr, "TaviType: the tune %s cannot be played: %s\n", QFile::encodeName(file_).constData(),
                         why.c_str());
            emit unplayable(file_);
            return;
        }
        if (notify)
            emit notified();
    }

    QString file_;
    std::uint64_t tune_ = 0;
    bool playing_ = false;
    TuneEngine engine_; // last: it goes first, and says nothing after that
};

int countDevices(const QString &pattern)
{
    return static_cast<int>(QDir(QStringLiteral("/dev/snd")).entryList({pattern}, QDir::System).size());
}

bool socketAccepts(const QByteArray &path)
{
    sockaddr_un address{};
    if (path.isEmpty() || static_cast<std::size_t>(path.size()) >= sizeof address.sun_path)
        return false;
    address.sun_family = AF_UNIX;
    std::copy(path.begin(), path.end(), address.sun_path);
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const bool accepted = ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    ::close(fd);
    return accepted;
}

// The sockets where the desktop's sound servers listen.
QList<QByteArray> soundServerSockets()
{
    QList<QByteArray> sockets;
    QByteArray pulse = qgetenv("PULSE_SERVER");
    if (pulse.startsWith("unix:"))
        pulse = pulse.mid(5);
    if (pulse.startsWith('/'))
        sockets << pulse;
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty()) {
        sockets << runtime + "/pulse/native";
        const QByteArray pipewire =
            qEnvironmentVariableIsSet("PIPEWIRE_REMOTE") ? qgetenv("PIPEWIRE_REMOTE") : QByteArray("pipewire-0");
        sockets << (pipewire.startsWith('/') ? pipewire : runtime + "/" + pipewire);
    }
    return sockets;
}

// Asked on a thread of its own with a short limit, so a server that hangs never holds up
// the start.
bool soundServerAnswers()
{
    struct Answer {
        std::mutex mutex;
        std::condition_variable ready;
        bool known = false, yes = false;
    };
    auto answer = std::make_shared<Answer>();
    std::thread([answer, sockets = soundServerSockets()] {
        bool yes = false;
        for (const QByteArray &path : sockets)
            yes = yes || socketAccepts(path);
        const std::lock_guard lock(answer->mutex);
        answer->known = true;
        answer->yes = yes;
        answer->ready.notify_all();
    }).detach();
    std::unique_lock lock(answer->mutex);
    return answer->ready.wait_for(lock, std::chrono::milliseconds(200), [&] { return answer->known; }) && answer->yes;
}

} // namespace

std::unique_ptr<MusicPlayer> makeFluidPlayer(const QString &audioDriver, const QString &audioFile)
{
    return std::make_unique<FluidPlayer>(audioDriver, audioFile);
}

int countWaveOutputs()
{
    return countDevices(QStringLiteral("pcmC*D*p")) + (soundServerAnswers() ? 1 : 0);
}

int countMidiOutputs()
{
    return countDevices(QStringLiteral("midiC*D*"));
}

} // namespace tavi
