// SPDX-License-Identifier: GPL-3.0-or-later
// Background music: the five tunes one after another, started and stopped by the switches
// of the settings at the moments the program decides.

#include "mainwindow.h"

#include "desktop/tunes.h"

namespace tavi {

void MainWindow::setMusicPlayer(std::unique_ptr<MusicPlayer> player)
{
    musicPlayer_ = std::move(player);
    connect(musicPlayer_.get(), &MusicPlayer::notified, this, &MainWindow::onTuneNotice);
}

void MainWindow::musicByMainSwitch()
{
    musicBySwitch(Music::Main);
}

void MainWindow::musicBySwitch(Music who)
{
    if (settings_.musicFor(who))
        playMusic();
    else
        stopMusic();
}

void MainWindow::playMusic()
{
    if (!soundOk())
        return;
    startTune(tuneToStart(tuneNumber_));
}

void MainWindow::stopMusic()
{
    if (!soundOk())
        return;
    musicPlayer_->close();
}

void MainWindow::onTuneNotice()
{
    if (!soundOk() || !musicPlayer_->stopped())
        return; // a notice left over from a tune that another has replaced
    startTune(tuneAfterEnd(tuneNumber_));
}

bool MainWindow::soundOk()
{
    // Asked once, when music is first wanted.
    if (!soundOk_)
        soundOk_ = countWaveOutputs() != 0 || countMidiOutputs() != 0;
    return *soundOk_;
}

void MainWindow::startTune(int number)
{
    // A tune that cannot be played stays silent; what asked for it goes on.
    if (!musicPlayer_->open(tunePaths_[static_cast<std::size_t>(number)]))
        return;
    musicPlayer_->notify = true;
    musicPlayer_->play();
}

} // namespace tavi
