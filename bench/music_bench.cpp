// SPDX-License-Identifier: GPL-3.0-or-later
// What the background music costs: the processor time a second of music takes while a tune
// is rendered in real time (FluidSynth's file output paces itself like a sound card; here
// it writes to /dev/null), and how long asking for a tune holds up the caller.

#include "platform/musicplayer.h"
#include "platform/tuneengine.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <chrono>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace tavi {
namespace {

const std::string kSoundfont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
const std::string kTune = std::string(TAVI_APPDIR) + "/music1.mid";

double processSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval &t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Plays the first tune for the given number of seconds of music.
void BM_ProcessorPerSecondOfMusic(benchmark::State &state)
{
    const int seconds = static_cast<int>(state.range(0));
    for (auto _ : state) {
        TuneEngine engine({kSoundfont, "file", "/dev/null"},
                          [](std::uint64_t, TuneEngine::Outcome, const std::string &) {});
        engine.play(kTune, 1);
        while (engine.openOutputs() == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        const double before = processSeconds();
        std::this_thread::sleep_for(std::chrono::seconds(seconds));
        state.counters["cpu_percent_of_one_core"] = 100.0 * (processSeconds() - before) / seconds;
    }
}
BENCHMARK(BM_ProcessorPerSecondOfMusic)->Arg(10)->Iterations(1)->Unit(benchmark::kSecond);

// From asking for a tune to the caller being free again: what the window's thread waits.
void BM_PlayReturns(benchmark::State &state)
{
    const std::unique_ptr<MusicPlayer> player = makeFluidPlayer("file", "/dev/null");
    const QString tune = QString::fromStdString(kTune);
    for (auto _ : state) {
        player->open(tune);
        player->play();
    }
    player->close();
}
BENCHMARK(BM_PlayReturns)->Unit(benchmark::kMicrosecond);

// The same with the desktop's sound outputs and a sound server that takes the connection
// and never answers: FluidSynth waits for it on the engine's thread, the caller does not.
void BM_PlayReturnsWithASilentSoundServer(benchmark::State &state)
{
    const std::string path = "/tmp/tavi-silent-" + std::to_string(::getpid());
    const int listener = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    if (bind(listener, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0 ||
        listen(listener, 64) != 0) {
        state.SkipWithError("no socket for the silent server");
        return;
    }
    qputenv("PULSE_SERVER", QByteArray::fromStdString("unix:" + path));
    {
        const std::unique_ptr<MusicPlayer> player = makeFluidPlayer();
        const QString tune = QString::fromStdString(kTune);
        for (auto _ : state) {
            player->open(tune);
            player->play();
        }
        player->close();
    }
    qunsetenv("PULSE_SERVER");
    ::close(listener);
    ::unlink(path.c_str());
}
BENCHMARK(BM_PlayReturnsWithASilentSoundServer)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace tavi

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
