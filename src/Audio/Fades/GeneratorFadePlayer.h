#pragma once

#include "Audio/Fades/FadeController.h"
#include "Audio/Fades/WavePlaybackFadeBuffer.h"

#include <QMutex>

#include <memory>

class DeviceOptionsManager;
class PlaybackControllerListener;
class PlaybackDataSource;
class PlayerBase;

// Plays the live tone generator's looped stream with fades at start and stop. Stopping hands the
// player a fade buffer holding the rest of the fade-out (and, when asked, ten seconds of silence)
// so that the controller is free at once.
// Threads: every operation runs on the main thread; the player pulls the controller or the fade
// buffer on its audio thread under the player mutex. Every change of the controller, of the
// player's source or of the fade buffer's contents is made under that mutex, and nothing is
// allocated or waited for while it is held: curves and fade-buffer room are made beforehand, and
// the player is stopped and waited for before it is taken. The options, the data source and the
// listener are not owned.
class GeneratorFadePlayer {
public:
    GeneratorFadePlayer(DeviceOptionsManager* options, PlaybackDataSource* source, int kind,
        PlaybackControllerListener* listener);
    ~GeneratorFadePlayer();

    void setSampleRate(int rate);
    void configure(int fadeMs, int loopFrames);
    void start(int fadeMs, int loopFrames);
    // Returns the frames of fade-out still to play.
    int stop(bool withTail);
    // The source started over at the frame the player reads next: a loop region of loopFrames
    // (none when below 1) begins there. Under playerMutex(), together with the source's change.
    void restartLoopHere(int loopFrames);
    void setGain(float gain);

    // The mutex under which the player pulls the source: an owner swaps the source's state under
    // it, having built that state beforehand.
    QMutex& playerMutex() { return m_playerMutex; }
    PlayerBase* player() const { return m_player.get(); }
    int sampleRate() const { return m_sampleRate; }
    const FadeController& controller() const { return m_controller; }
    const WavePlaybackFadeBuffer& fadeBuffer() const { return m_fadeBuffer; }

private:
    void applyConfiguration(FadeController::Curves& curves, int loopFrames);
    void reserveFadeBuffer(int fadeFrames);

    DeviceOptionsManager* m_options;
    QMutex m_playerMutex;
    PlaybackDataSource* m_source;
    std::unique_ptr<PlayerBase> m_player;
    FadeController m_controller;
    WavePlaybackFadeBuffer m_fadeBuffer;
    int m_sampleRate = 0;
};
