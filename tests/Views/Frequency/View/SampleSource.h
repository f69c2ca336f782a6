/*
 * Serves samples from a vector it owns through the wave data source interface, so that tests can
 * feed computed signals to code that reads from that interface.
 */
#pragma once

#include "Core/Frames/WaveViewModelDataSource.h"

#include <cstdint>
#include <utility>
#include <vector>

// Mono samples in memory at a rate; frames outside them read as silence.
class SampleSource : public WaveViewModelDataSource {
public:
    SampleSource(std::vector<float> samples, int rate)
        : m_samples(std::move(samples))
        , m_rate(rate)
    {
    }
    int32_t getLength() const override { return int32_t(m_samples.size()); }
    // The two flags are ignored: the same samples come back whatever they say.
    void read(float* destination, int32_t start, int32_t count, bool, bool) const override
    {
        for (int32_t i = 0; i < count; ++i) {
            // Added in 64 bits, so a start near the 32-bit limit cannot overflow.
            const int64_t f = int64_t(start) + i;
            destination[i] = f >= 0 && f < getLength() ? m_samples[size_t(f)] : 0.0f;
        }
    }
    int getSampleRate() const override { return m_rate; }

private:
    std::vector<float> m_samples;
    int m_rate;
};
