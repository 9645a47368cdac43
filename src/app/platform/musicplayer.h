// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player of the background tunes, and what the machine offers to hear them.

#include <QObject>
#include <QString>
#include <memory>

namespace tavi {

class MusicPlayer : public QObject {
    Q_OBJECT
  public:
    // Takes a Standard MIDI File to play from its start; false when there is nothing to
    // play it with (no such file, no soundfont). Whatever else can go wrong is found out
    // while the tune starts, away from the caller: it ends in unplayable().
    virtual bool open(const QString &file) = 0;
    virtual void play() = 0;          // returns at once; the tune starts when it is ready
    virtual void close() = 0;         // stops and lets go of the tune and the sound output
    virtual bool stopped() const = 0; // no tune asked for, or the last one over

    bool notify = false; // report the end of the tune that plays

  signals:
    void notified();                      // a tune played with notify on has ended
    void unplayable(const QString &file); // the tune could not play; it is not tried again
};

// The player over FluidSynth with the General MIDI soundfont; `audioDriver` empty for the
// desktop's default output, "file" to render into `audioFile` (for tests).
std::unique_ptr<MusicPlayer> makeFluidPlayer(const QString &audioDriver = {}, const QString &audioFile = {});

// Somewhere to play: the playback (wave) devices in /dev/snd, and one more when the
// desktop's sound server (PulseAudio or PipeWire) answers; the MIDI devices.
int countWaveOutputs();
int countMidiOutputs();

} // namespace tavi
