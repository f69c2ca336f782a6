#include "Engine/States/InputLevelMeter.h"

#include "AudioFiles/Formats/AudioFormatCodes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

float sampleAt(const char* p, uint32_t bitDepth)
{
    switch (bitDepth) {
    case Bits24: {
        const auto* b = reinterpret_cast<const unsigned char*>(p);
        int32_t v = static_cast<int32_t>(static_cast<uint32_t>(b[0]) << 8 | static_cast<uint32_t>(b[1]) << 16
            | static_cast<uint32_t>(b[2]) << 24);
        return static_cast<float>(v >> 8) / 8388608.0f;
    }
    case Float32: {
        float v;
        std::memcpy(&v, p, sizeof v);
        return v;
    }
    default: {
        int16_t v;
        std::memcpy(&v, p, sizeof v);
        return static_cast<float>(v) / 32768.0f;
    }
    }
}

} // namespace

int InputLevelMeter::addBuffer(const char* bytes, size_t byteCount, const WaveFormat& format)
{
    const int channels = std::max(DeviceSampleFormat::channelCount(format), 1);
    const int frameBytes = DeviceSampleFormat::bytesPerFrame(format);
    if (frameBytes < 1)
        return 0;
    const int frames = static_cast<int>(byteCount / static_cast<size_t>(frameBytes));
    if (frames < 1)
        return 0;
    const int sampleBytes = frameBytes / channels;
    m_samples.resize(static_cast<size_t>(frames) * static_cast<size_t>(channels));
    for (size_t i = 0; i < m_samples.size(); ++i)
        m_samples[i] = sampleAt(bytes + i * static_cast<size_t>(sampleBytes), format.bitDepth);
    m_peaks.assign(static_cast<size_t>(channels), 0.0f);
    float bufferPeak = 0.0f;
    for (size_t i = 0; i < m_samples.size(); ++i) {
        const float magnitude = std::fabs(m_samples[i]);
        float& channelPeak = m_peaks[i % static_cast<size_t>(channels)];
        channelPeak = std::max(channelPeak, magnitude);
        bufferPeak = std::max(bufferPeak, magnitude);
    }
    m_sum += bufferPeak;
    ++m_count;
    return frames;
}

void InputLevelMeter::reset()
{
    m_sum = 0.0;
    m_count = 0;
    std::fill(m_peaks.begin(), m_peaks.end(), 0.0f);
}

float InputLevelMeter::peak(int channel) const
{
    return channel >= 0 && static_cast<size_t>(channel) < m_peaks.size()
        ? m_peaks[static_cast<size_t>(channel)]
        : 0.0f;
}
