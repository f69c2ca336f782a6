#pragma once

#include "Audio/Playback/PlayerBase.h"

// The file player left in place at shutdown: it plays nothing and is never busy.
class NullFilePlayer : public PlayerBase {
public:
    NullFilePlayer(DeviceOptionsManagerBase* options, QBasicMutex* mutex)
        : PlayerBase(options, mutex, SoundFilePreview, 0)
    {
    }
    // It plays nothing: starting and stopping do nothing and it is never playing.
    void start(bool) override { }
    void stop(bool) override { }
    bool isPlaying(bool) override { return false; }
};
