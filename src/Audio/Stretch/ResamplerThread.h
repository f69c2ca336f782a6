#pragma once

#include "Audio/Stretch/RateProducerThread.h"

#include <samplerate.h>

#include <atomic>
#include <vector>

// Changes speed and pitch together: converts the source with libsamplerate's best sinc
// converter at the ratio 1 / rate, 4096 input frames at a time. When the source ends, the
// converter gives out what it still holds, so that the source's last frames are heard.
// Threads: as RateProducerThread; the converter and its buffers belong to the producer thread.
class ResamplerThread : public RateProducerThread {
public:
    static constexpr int inputFrames = 4096;
    static constexpr int maxOutputFrames = 98304;

    ResamplerThread(PlaybackRateProxy* proxy, PlayerSource* source, int channels);
    ~ResamplerThread() override;

    void setRate(double rate) override;

private:
    bool productionStep() override;
    // One conversion into the producer's buffer, with the end of the input marked or not; false
    // (logged) on an error.
    bool convert(SRC_DATA& data, bool endOfInput);

    SRC_STATE* m_converter = nullptr;
    std::atomic<bool> m_rateChanged { false };
    std::vector<float> m_input;
    int m_inputFill = 0;
    std::vector<float> m_output;
};
