#include "musicplayer.h"

#include <QDir>
#include <QFile>
#include <fluidsynth.h>

namespace tavi {

namespace {

constexpr const char *kSoundfont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr int kPollMs = 200; // FluidSynth says nothing when a file ends: its status is polled

class FluidPlayer : public MusicPlayer {
  public:
    FluidPlayer(QString driver, QString file) : driver_(std::move(driver)), file_(std::move(file))
    {
        poll_.setInterval(kPollMs);
        connect(&poll_, &QTimer::timeout, this, &FluidPlayer::checkEnd);
    }
    ~FluidPlayer() override
    {
        close();
        if (audio_)
            delete_fluid_audio_driver(audio_);
        if (synth_)
            delete_fluid_synth(synth_);
        if (settings_)
            delete_fluid_settings(settings_);
    }

    bool open(const QString &file) override
    {
        close();
        if (!QFile::exists(file) || !ready())
            return false;
        player_ = new_fluid_player(synth_);
        if (!player_ || fluid_player_add(player_, QFile::encodeName(file).constData()) != FLUID_OK) {
            close();
            return false;
        }
        return true;
    }

    void play() override
    {
        if (!player_)
            return;
        fluid_player_play(player_);
        poll_.start();
    }

    void close() override
    {
        poll_.stop();
        notify = false;
        if (!player_)
            return;
        fluid_player_stop(player_);
        delete_fluid_player(player_);
        player_ = nullptr;
        fluid_synth_all_sounds_off(synth_, -1);
    }

    bool stopped() const override { return !player_ || fluid_player_get_status(player_) != FLUID_PLAYER_PLAYING; }

  private:
    // The synthesiser, its soundfont and the sound output, made when the first tune opens.
    bool ready()
    {
        if (audio_)
            return true;
        if (failed_ || !QFile::exists(kSoundfont))
            return false;
        settings_ = new_fluid_settings();
        if (!file_.isEmpty())
            fluid_settings_setstr(settings_, "audio.file.name", QFile::encodeName(file_).constData());
        fluid_settings_setnum(settings_, "synth.gain", 0.4); // quiet, as background music should be
        synth_ = new_fluid_synth(settings_);
        if (synth_ && fluid_synth_sfload(synth_, kSoundfont, 1) != FLUID_FAILED) {
            // The desktop's sound servers first, then the card itself: FluidSynth's own first
            // choice is often a JACK server that desktops do not run.
            const QStringList drivers =
                driver_.isEmpty() ? QStringList{"pulseaudio", "pipewire", "alsa"} : QStringList{driver_};
            for (const QString &driver : drivers) {
                fluid_settings_setstr(settings_, "audio.driver", driver.toUtf8().constData());
                if ((audio_ = new_fluid_audio_driver(settings_, synth_)))
                    break;
            }
        }
        failed_ = audio_ == nullptr;
        return !failed_;
    }

    void checkEnd()
    {
        if (!stopped())
            return;
        poll_.stop();
        if (notify)
            emit notified();
    }

    QString driver_, file_;
    fluid_settings_t *settings_ = nullptr;
    fluid_synth_t *synth_ = nullptr;
    fluid_audio_driver_t *audio_ = nullptr;
    fluid_player_t *player_ = nullptr;
    bool failed_ = false;
    QTimer poll_;
};

int countDevices(const QString &pattern)
{
    return static_cast<int>(QDir(QStringLiteral("/dev/snd")).entryList({pattern}, QDir::System).size());
}

} // namespace

std::unique_ptr<MusicPlayer> makeFluidPlayer(const QString &audioDriver, const QString &audioFile)
{
    return std::make_unique<FluidPlayer>(audioDriver, audioFile);
}

int countWaveOutputs()
{
    return countDevices(QStringLiteral("pcmC*D*p"));
}

int countMidiOutputs()
{
    return countDevices(QStringLiteral("midiC*D*"));
}

} // namespace tavi
