#pragma once
// The player of the background tunes, and what the machine offers to hear them.

#include <QObject>
#include <QString>
#include <QTimer>
#include <memory>

namespace tavi {

class MusicPlayer : public QObject {
    Q_OBJECT
  public:
    // Loads a Standard MIDI File to play from its start; false when it cannot be played
    // (the file, the soundfont or the sound output).
    virtual bool open(const QString &file) = 0;
    virtual void play() = 0;
    virtual void close() = 0; // stops and lets go of the tune
    virtual bool stopped() const = 0;

    bool notify = false; // report the end of the tune that plays

  signals:
    void notified(); // a tune played with notify on has ended
};

// The player over FluidSynth with the General MIDI soundfont; `audioDriver` empty for the
// desktop's default output, "file" to render into `audioFile` (for tests).
std::unique_ptr<MusicPlayer> makeFluidPlayer(const QString &audioDriver = {}, const QString &audioFile = {});

// The sound outputs this machine has: wave (PCM playback) and MIDI devices.
int countWaveOutputs();
int countMidiOutputs();

} // namespace tavi
