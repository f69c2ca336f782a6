#pragma once

#include "AudioFiles/Store/FileManagerReader.h"

#include <cstdint>
#include <vector>

// Interleaved float frames held in memory, read once from the start by an encoder; reads past the
// end give silence. Threads: the thread that encodes. The reader owns its samples.
class RenderedBufferReader : public FileManagerReader {
public:
    RenderedBufferReader(std::vector<float> samples, int32_t frames, int channels, int sampleRate, int bitsPerSample);

    int sampleRate() const override { return m_sampleRate; }
    int channelCount() const override { return m_channels; }
    int bitsPerSample() const override { return m_bitsPerSample; }
    void rewind() override { m_position = 0; }
    // Copies what is left of the frames asked for, fills the rest with zeros, returns frames.
    int32_t readFloatFrames(float* buffer, int32_t frames) override;

private:
    std::vector<float> m_samples;
    int32_t m_frames;
    int m_channels;
    int m_sampleRate;
    int m_bitsPerSample;
    int32_t m_position = 0;
};
