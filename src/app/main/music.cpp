// Background music: the five tunes one after another, started and stopped by the switches
// of the settings at the moments the program decides.

#include "form1.h"

#include "tunes.h"

namespace tavi {

void TForm1::setMusicPlayer(std::unique_ptr<MusicPlayer> player)
{
    MediaPlayer1 = std::move(player);
    connect(MediaPlayer1.get(), &MusicPlayer::notified, this, &TForm1::MediaPlayer1Notify);
}

void TForm1::musicByMainSwitch()
{
    musicBySwitch(Music::Main);
}

void TForm1::musicBySwitch(Music who)
{
    if (settings_.musicFor(who))
        musicplay();
    else
        nomusicplay();
}

void TForm1::musicplay()
{
    if (!soundOk_)
        return;
    startTune(tuneToStart(musicno_));
}

void TForm1::nomusicplay()
{
    if (!soundOk_)
        return;
    MediaPlayer1->close();
}

void TForm1::MediaPlayer1Notify()
{
    if (!soundOk_ || !MediaPlayer1->stopped())
        return; // a notice left over from a tune that another has replaced
    startTune(tuneAfterEnd(musicno_));
}

void TForm1::startTune(int number)
{
    // A tune that cannot be played stays silent; what asked for it goes on.
    if (!MediaPlayer1->open(musicfile_[static_cast<std::size_t>(number)]))
        return;
    MediaPlayer1->notify = true;
    MediaPlayer1->play();
}

} // namespace tavi
