#pragma once

#include "Audio/Stretch/PlaybackRateProxy.h"

// Plays its source at another speed with the pitch following the speed, through a
// ResamplerThread.
// Threads: as PlaybackRateProxy.
class ResamplerProxy : public PlaybackRateProxy {
public:
    ResamplerProxy(PlayerSource* source, int channels, double rate);
    ~ResamplerProxy() override;
};
