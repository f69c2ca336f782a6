/*
 * Serves a finished buffer to the encoders through the reader interface, moving a position forward
 * by the frames really copied.
 */
#include "Session/Saving/RenderedBufferReader.h"

#include <algorithm>
#include <cstring>

// The frame count is cut to what the buffer holds: 1000 samples in 2 channels allow 500 frames
// even if 600 are claimed. This reads m_samples, which must stay declared before m_frames.
RenderedBufferReader::RenderedBufferReader(
    std::vector<float> samples, int32_t frames, int channels, int sampleRate, int bitsPerSample)
    : m_samples(std::move(samples))
    , m_frames(std::clamp<int32_t>(frames, 0, channels > 0 ? int32_t(m_samples.size() / size_t(channels)) : 0))
    , m_channels(channels)
    , m_sampleRate(sampleRate)
    , m_bitsPerSample(bitsPerSample)
{
}

int32_t RenderedBufferReader::readFloatFrames(float* buffer, int32_t frames)
{
    if (frames <= 0 || m_channels <= 0)
        return 0;
    // With 100 frames left and 256 asked for, 100 are copied and 156 zeroed.
    const int32_t copied = std::clamp<int32_t>(m_frames - m_position, 0, frames);
    const size_t width = size_t(m_channels);
    if (copied > 0)
        std::memcpy(buffer, m_samples.data() + size_t(m_position) * width, size_t(copied) * width * sizeof(float));
    std::fill(buffer + size_t(copied) * width, buffer + size_t(frames) * width, 0.0f);
    m_position += copied;
    return frames;
}
