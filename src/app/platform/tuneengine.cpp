// SPDX-License-Identifier: GPL-3.0-or-later
#include "tuneengine.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <dlfcn.h>
#include <fluidsynth.h>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

namespace tavi {

namespace {

constexpr auto kPoll = std::chrono::milliseconds(200); // FluidSynth says nothing when a file ends
constexpr auto kGoodbye = std::chrono::seconds(1);

struct Command {
    enum class Kind { Play, Stop, Quit } kind = Kind::Stop;
    std::string file;
    std::uint64_t id = 0;
};

using Outcome = TuneEngine::Outcome;

// FluidSynth is opened when the first tune is played, on the engine's thread: linked, it and
// the libraries of sound servers and codecs behind it would load with the program.
#define TAVI_FLUIDSYNTH_FUNCTIONS(F)                                                                                   \
    F(new_fluid_settings)                                                                                              \
    F(delete_fluid_settings)                                                                                           \
    F(fluid_settings_setnum)                                                                                           \
    F(fluid_settings_setint)                                                                                           \
    F(fluid_settings_setstr)                                                                                           \
    F(new_fluid_synth)                                                                                                 \
    F(delete_fluid_synth)                                                                                              \
    F(fluid_synth_sfload)                                                                                              \
    F(fluid_synth_all_sounds_off)                                                                                      \
    F(new_fluid_player)                                                                                                \
    F(delete_fluid_player)                                                                                             \
    F(fluid_player_add)                                                                                                \
    F(fluid_player_play)                                                                                               \
    F(fluid_player_stop)                                                                                               \
    F(fluid_player_get_status)                                                                                         \
    F(fluid_player_get_current_tick)                                                                                   \
    F(new_fluid_audio_driver)                                                                                          \
    F(delete_fluid_audio_driver)

struct FluidSynth {
#define TAVI_DECLARE(name) decltype(&::name) name = nullptr;
    TAVI_FLUIDSYNTH_FUNCTIONS(TAVI_DECLARE)
#undef TAVI_DECLARE
};

// The library's functions, opened once for the program's life; null, with `why`, when
// the library or one of its functions is missing.
const FluidSynth *fluidSynth(std::string &why)
{
    static const std::pair<std::optional<FluidSynth>, std::string> opened = [] {
        void *library = dlopen(TAVI_FLUIDSYNTH_LIBRARY, RTLD_NOW | RTLD_LOCAL);
        if (!library)
            return std::pair{std::optional<FluidSynth>(), std::string(dlerror())};
        FluidSynth functions;
        std::string missing;
#define TAVI_RESOLVE(name)                                                                                             \
    functions.name = reinterpret_cast<decltype(&::name)>(dlsym(library, #name));                                       \
    if (!functions.name)                                                                                               \
        missing += " " #name;
        TAVI_FLUIDSYNTH_FUNCTIONS(TAVI_RESOLVE)
#undef TAVI_RESOLVE
        if (!missing.empty())
            return std::pair{std::optional<FluidSynth>(), TAVI_FLUIDSYNTH_LIBRARY " lacks" + missing};
        return std::pair{std::optional(functions), std::string()};
    }();
    why = opened.second;
    return opened.first ? &*opened.first : nullptr;
}

// The synthesiser, the MIDI player and the sound output; used by the engine's thread only.
class Synthesis {
  public:
    Synthesis(const TuneEngine::Options &options, std::atomic<int> &outputs) : options_(options), outputs_(outputs) {}
    ~Synthesis()
    {
        stop();
        if (synth_)
            fluid_->delete_fluid_synth(synth_);
        if (settings_)
            fluid_->delete_fluid_settings(settings_);
    }
    Synthesis(const Synthesis &) = delete;
    Synthesis &operator=(const Synthesis &) = delete;

    bool playing() const { return player_ != nullptr; }

    // Starts `file`; what went wrong, or nothing.
    std::optional<std::string> start(const std::string &file)
    {
        stop();
        std::string why;
        if (!fluid_ && !(fluid_ = fluidSynth(why)))
            return "FluidSynth cannot be opened: " + why;
        if (!synth_ && !makeSynth())
            return "the soundfont " + options_.soundfont + " cannot be loaded";
        // The player exists and plays before the output that drives it, and is deleted only
        // after that output: FluidSynth's audio thread never sees it change.
        player_ = fluid_->new_fluid_player(synth_);
        if (!player_ || fluid_->fluid_player_add(player_, file.c_str()) != FLUID_OK) {
            stop();
            return std::string("FluidSynth cannot take the tune");
        }
        fluid_->fluid_synth_all_sounds_off(synth_, -1); // nothing held over from the tune before
        fluid_->fluid_player_play(player_);
        if (!openOutput()) {
            stop();
            return std::string("there is no sound output");
        }
        return std::nullopt;
    }

    // Once the tune is over: how it ended.
    std::optional<std::pair<Outcome, std::string>> over() const
    {
        if (!player_ || fluid_->fluid_player_get_status(player_) == FLUID_PLAYER_PLAYING)
            return std::nullopt;
        // A file FluidSynth cannot read (corrupt, cut short) ends before its first tick.
        if (fluid_->fluid_player_get_current_tick(player_) <= 0)
            return std::pair{Outcome::Failed, std::string("it is not a MIDI file FluidSynth can read")};
        return std::pair{Outcome::Ended, std::string()};
    }

    void stop()
    {
        if (player_)
            fluid_->fluid_player_stop(player_);
        if (driver_) {
            fluid_->delete_fluid_audio_driver(driver_);
            driver_ = nullptr;
            --outputs_;
        }
        if (player_) {
            fluid_->delete_fluid_player(player_);
            player_ = nullptr;
        }
    }

  private:
    bool makeSynth()
    {
        if (!settings_) {
            settings_ = fluid_->new_fluid_settings();
            // Background music for a typing tutor: quiet, dry and light on the processor.
            fluid_->fluid_settings_setnum(settings_, "synth.gain", 0.4);
            fluid_->fluid_settings_setnum(settings_, "synth.sample-rate", 22050);
            fluid_->fluid_settings_setint(settings_, "synth.polyphony", 32);
            fluid_->fluid_settings_setint(settings_, "synth.reverb.active", 0);
            fluid_->fluid_settings_setint(settings_, "synth.chorus.active", 0);
            fluid_->fluid_settings_setint(settings_, "synth.cpu-cores", 1);
            fluid_->fluid_settings_setint(settings_, "audio.period-size", 1024);
            fluid_->fluid_settings_setint(settings_, "audio.periods", 4);
            if (!options_.audioFile.empty())
                fluid_->fluid_settings_setstr(settings_, "audio.file.name", options_.audioFile.c_str());
        }
        synth_ = fluid_->new_fluid_synth(settings_);
        if (synth_ && fluid_->fluid_synth_sfload(synth_, options_.soundfont.c_str(), 1) != FLUID_FAILED)
            return true;
        if (synth_)
            fluid_->delete_fluid_synth(synth_);
        synth_ = nullptr;
        return false;
    }

    bool openOutput()
    {
        // The desktop's sound servers first, then the card itself: FluidSynth's own first
        // choice is often a JACK server that desktops do not run.
        const std::vector<std::string> drivers = options_.driver.empty()
                                                     ? std::vector<std::string>{"pulseaudio", "pipewire", "alsa"}
                                                     : std::vector<std::string>{options_.driver};
        for (const std::string &driver : drivers) {
            fluid_->fluid_settings_setstr(settings_, "audio.driver", driver.c_str());
            if ((driver_ = fluid_->new_fluid_audio_driver(settings_, synth_))) {
                ++outputs_;
                return true;
            }
        }
        return false;
    }

    const TuneEngine::Options options_;
    std::atomic<int> &outputs_;
    const FluidSynth *fluid_ = nullptr; // opened by the first tune
    fluid_settings_t *settings_ = nullptr;
    fluid_synth_t *synth_ = nullptr;
    fluid_audio_driver_t *driver_ = nullptr;
    fluid_player_t *player_ = nullptr;
};

} // namespace

struct TuneEngine::Shared {
    std::mutex mutex;
    std::condition_variable wake;
    std::optional<Command> next; // only the latest command matters: each replaces what plays
    Finished finished;           // emptied when the engine goes
    bool done = false;
    std::condition_variable doneWake;
    std::atomic<int> outputs{0};

    void report(std::uint64_t id, Outcome outcome, const std::string &why)
    {
        // Under the lock, so that the engine cannot go while its owner is being told.
        const std::lock_guard lock(mutex);
        if (finished)
            finished(id, outcome, why);
    }

    void run(const Options &options)
    {
        {
            Synthesis synthesis(options, outputs);
            std::uint64_t current = 0;
            for (;;) {
                std::optional<Command> command; // none: time to look at the tune again
                {
                    std::unique_lock lock(mutex);
                    const auto pending = [this] { return next.has_value(); };
                    if (synthesis.playing())
                        wake.wait_for(lock, kPoll, pending);
                    else
                        wake.wait(lock, pending);
                    command = std::exchange(next, std::nullopt);
                }
                if (command) {
                    if (command->kind == Command::Kind::Quit)
                        break;
                    synthesis.stop();
                    current = command->id;
                    if (command->kind == Command::Kind::Play)
                        if (const auto why = synthesis.start(command->file))
                            report(current, Outcome::Failed, *why);
                }
                if (const auto outcome = synthesis.over()) {
                    synthesis.stop();
                    report(current, outcome->first, outcome->second);
                }
            }
        }
        const std::lock_guard lock(mutex);
        done = true;
        doneWake.notify_all();
    }
};

TuneEngine::TuneEngine(Options options, Finished finished) : shared_(std::make_shared<Shared>())
{
    shared_->finished = std::move(finished);
    // The thread owns a share of the state, so one held up in a sound server can outlive
    // the engine.
    std::thread([shared = shared_, options = std::move(options)] { shared->run(options); }).detach();
}

TuneEngine::~TuneEngine()
{
    std::unique_lock lock(shared_->mutex);
    shared_->finished = nullptr;
    shared_->next = Command{Command::Kind::Quit, {}, 0};
    shared_->wake.notify_all();
    shared_->doneWake.wait_for(lock, kGoodbye, [this] { return shared_->done; });
}

void TuneEngine::play(std::string file, std::uint64_t id)
{
    const std::lock_guard lock(shared_->mutex);
    if (!shared_->next || shared_->next->kind != Command::Kind::Quit)
        shared_->next = Command{Command::Kind::Play, std::move(file), id};
    shared_->wake.notify_all();
}

void TuneEngine::stop()
{
    const std::lock_guard lock(shared_->mutex);
    if (!shared_->next || shared_->next->kind != Command::Kind::Quit)
        shared_->next = Command{Command::Kind::Stop, {}, 0};
    shared_->wake.notify_all();
}

int TuneEngine::openOutputs() const
{
    return shared_->outputs.load();
}

} // namespace tavi
