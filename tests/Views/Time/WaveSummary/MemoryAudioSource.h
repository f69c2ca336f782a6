/*
 * Serves a vector of floats as audio at a fixed 48000 Hz and counts the reads made on it.
 */
#pragma once

#include "Core/Frames/WaveViewModelDataSource.h"

#include <algorithm>
#include <cstdint>
#include <vector>

// Interleaved float frames in memory; the mono read mixes the channels.
class MemoryAudioSource : public WaveViewModelDataSource {
public:
    explicit MemoryAudioSource(std::vector<float> samples, int channels = 1)
        : samples(std::move(samples))
        , channels(channels)
    {
    }

    // Counts whole frames: 140000 samples in two channels are 70000 frames. The channel count must
    // not be zero.
    int32_t getLength() const override { return static_cast<int32_t>(samples.size() / std::size_t(channels)); }
    int getNumChannels() const override { return channels; }
    int getStoredChannelCount() const override { return channels; }
    int getSampleRate() const override { return 48000; }
    void read(float* out, int32_t start, int32_t count, bool mono, bool) const override
    {
        ++reads;
        const int32_t length = getLength();
        for (int32_t i = 0; i < count; ++i) {
            // Widened to 64 bits so that start + i cannot overflow. Frames before the start or
            // past the end read as zeros.
            const int64_t frame = int64_t(start) + i;
            const bool inside = frame >= 0 && frame < length;
            if (mono) {
                float sum = 0.0f;
                for (int c = 0; inside && c < channels; ++c)
                    sum += samples[std::size_t(frame * channels + c)];
                // The mix is the mean of the channels: 0.5 and -0.1 give 0.2.
                out[i] = sum / float(channels);
            } else {
                for (int c = 0; c < channels; ++c)
                    out[std::size_t(i) * std::size_t(channels) + std::size_t(c)]
                        = inside ? samples[std::size_t(frame * channels + c)] : 0.0f;
            }
        }
    }

    // Public so that a test can append samples; getLength() grows with them.
    std::vector<float> samples;
    int channels;
    mutable int reads = 0;
};
