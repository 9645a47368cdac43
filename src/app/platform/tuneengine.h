// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Plays Standard MIDI Files through FluidSynth on a thread of its own, so that nothing the
// sound system does (loading the soundfont, a sound server that is slow to answer, loading
// a tune) ever waits on the caller. Every call returns at once; the outcome of each tune
// comes back through a callback, on the engine's thread.
//
// The sound output exists only while a tune plays: stopping deletes it, so a silent
// program holds no stream open and uses no processor time.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace tavi {

class TuneEngine {
  public:
    struct Options {
        std::string soundfont;
        std::string driver;    // FluidSynth's audio driver; empty: the desktop's sound servers, then ALSA
        std::string audioFile; // the file the "file" driver writes (tests)
    };
    enum class Outcome { Ended, Failed };
    // Called on the engine's thread when tune `id` has played to its end or could not play.
    using Finished = std::function<void(std::uint64_t id, Outcome outcome, const std::string &why)>;

    TuneEngine(Options options, Finished finished);
    // Stops the tune. Waits a moment for the thread; one still held by a sound server is
    // left to end on its own, and reports nothing more.
    ~TuneEngine();
    TuneEngine(const TuneEngine &) = delete;
    TuneEngine &operator=(const TuneEngine &) = delete;

    // Plays `file` from its start in place of whatever plays.
    void play(std::string file, std::uint64_t id);
    void stop();

    // How many sound outputs are open right now (0 or 1).
    int openOutputs() const;

  private:
    struct Shared;
    std::shared_ptr<Shared> shared_;
};

} // namespace tavi
