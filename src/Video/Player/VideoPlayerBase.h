#pragma once

// A document's video player beside its audio output player: the engine's
// file-playback state starts, stops, re-anchors and repositions it together
// with the audio.
// Threads: main thread; clockTime also on the render thread.

#include "Audio/Playback/PlayerBase.h"

#include <cstdint>
#include <string>

class VideoPlayerBase : public PlayerBase {
public:
    using PlayerBase::PlayerBase;

    virtual void openFile(const std::string& path, uint64_t streamValue) = 0;
    virtual void resyncToCursor() = 0;
    virtual void setEnabled(bool enabled) = 0;
    virtual void prepare() = 0;
    // One video frame back or forward; false when stepping is off.
    virtual bool stepBackward() = 0;
    virtual bool stepForward() = 0;
    virtual double position() = 0;
    virtual void beforeStart() { }
    virtual void onSessionActivated() { }
    virtual void onSessionDeactivated() { }
    virtual void onVideoViewCreated() { }
    // The playback cursor's time and rate, every engine tick while playing.
    virtual void setClock(double seconds, double rate)
    {
        (void)seconds;
        (void)rate;
    }
    virtual double clockTime() = 0;
};
