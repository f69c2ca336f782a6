/*
 * Provides an in-memory recording for tests, with random access through read and sequential access
 * through readNext. readNext keeps no position of its own: the caller owns it, and readNext
 * advances it by the frames delivered. Both count in frames, while the samples are stored
 * interleaved.
 */
#pragma once

#include "Audio/Recorders/RecordingDestination.h"
#include "AudioFiles/Formats/AudioFormatCodes.h"

#include <algorithm>
#include <vector>

// An audio store double: interleaved frames in memory, zeros outside them. Its single-channel view
// is the audio channel (the left one unless the format puts audio on the right), the other channel
// the opposite one.
class VectorSource : public RecordingDestination {
public:
    VectorSource(std::vector<float> interleaved, int channels, int rate, int32_t channelFormat = Mono)
        : m_samples(std::move(interleaved))
        , m_channels(channels)
    {
        m_format.set(static_cast<uint32_t>(rate), Float32, channels, channelFormat);
        m_format.channelFormat = channelFormat;
    }

    // In frames; the channel count must not be zero.
    int32_t getLength() const override { return static_cast<int32_t>(m_samples.size()) / m_channels; }
    int getNumChannels() const override { return m_format.readChannelCount(); }
    int32_t getChannelFormat() const override { return m_format.channelFormat; }
    int getSampleRate() const override { return static_cast<int>(m_format.sampleRate); }
    const WaveFormat& getWaveFormat() const override { return m_format; }

    void read(float* destination, int32_t start, int32_t count, bool singleChannel,
        bool otherChannel) const override
    {
        ++reads;
        const int audio = audioChannelMask(m_format.channelFormat) == 2 ? 1 : 0;
        const int channel = otherChannel ? 1 - audio : audio;
        const int out = singleChannel ? 1 : m_channels;
        for (int32_t f = 0; f < count; ++f) {
            const int32_t frame = start + f;
            for (int c = 0; c < out; ++c) {
                // The clamp makes the other channel of a mono source fall back to its only channel
                // instead of reading beyond the frame.
                const int from = singleChannel ? std::min(channel, m_channels - 1) : c;
                destination[f * out + c]
                    = frame >= 0 && frame < getLength() ? m_samples[frame * m_channels + from] : 0.0f;
            }
        }
    }

    bool readNext(float* destination, int floatCount, int32_t& position) override
    {
        const int channels = m_channels;
        // With 10 stereo frames left and room for 8 floats, 4 frames are read.
        const int32_t frames = std::min(getLength() - position, floatCount / channels);
        // At the end the position stays put and the buffer is silenced.
        if (frames < 1) {
            std::fill(destination, destination + floatCount, 0.0f);
            return false;
        }
        read(destination, position, frames, false, false);
        position += frames;
        // A short last block is padded with zeros and still returns true; the next call reports
        // the end.
        std::fill(destination + frames * channels, destination + floatCount, 0.0f);
        return true;
    }

    // Counts read calls, including those made by readNext; mutable because read is const.
    mutable int reads = 0;

private:
    std::vector<float> m_samples;
    int m_channels;
    WaveFormat m_format;
};
