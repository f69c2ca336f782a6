#pragma once

#include "Audio/Stretch/PlaybackRateProxy.h"

// Plays its source faster or slower without changing its pitch, through a TimeStretchThread.
// Threads: as PlaybackRateProxy.
class TimeStretchProxy : public PlaybackRateProxy {
public:
    TimeStretchProxy(PlayerSource* source, int channels, int sampleRate, double rate);
    ~TimeStretchProxy() override;

    int getInputLatency() const override;
    int getOutputLatency() const override;

private:
    int m_sampleRate;
};
