#pragma once

#include "Audio/Stretch/RateProducerThread.h"
#include "Audio/Stretch/TimeStretchEngine.h"

#include <vector>

// Changes speed but not pitch: each production step feeds rate x 4096 source frames (with the
// fraction carried to the next step) through a TimeStretchEngine for 4096 output frames. When the
// source ends, steps of silence follow until what the engine holds back has come out.
// Threads: as RateProducerThread; the engine and all stretch buffers belong to the producer
// thread.
class TimeStretchThread : public RateProducerThread {
public:
    static constexpr int outputChunk = 4096;
    static constexpr int maxInputFrames = 81920;

    TimeStretchThread(PlaybackRateProxy* proxy, PlayerSource* source, int channels, int sampleRate);
    ~TimeStretchThread() override;

    int inputLatency() const { return m_inputLatency; }
    int outputLatency() const { return m_outputLatency; }

private:
    bool productionStep() override;
    void growBuffers(int inputFrames);

    int m_sampleRate;
    double m_markedRate = 1.0;
    double m_carry = 0.0;
    // The steps of silence still to feed after the source ended; -1 while it plays.
    int m_drainSteps = -1;
    int m_inputLatency = 0;
    int m_outputLatency = 0;
    TimeStretchEngine m_engine;
    std::vector<float> m_interleavedInput;
    std::vector<float> m_interleavedOutput;
    std::vector<std::vector<float>> m_channelInputs;
    std::vector<std::vector<float>> m_channelOutputs;
    std::vector<const float*> m_inputPointers;
    std::vector<float*> m_outputPointers;
};
