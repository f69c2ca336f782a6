#pragma once

#include "AudioFiles/Formats/WaveFormat.h"

#include <cstddef>
#include <vector>

// The engine's input level: the peak of each buffer, averaged over the buffers since the last
// reset, and the latest peak per channel. Converts device bytes (16-bit, packed 24-bit or float,
// interleaved) itself, into storage that keeps its capacity.
// Threads: main thread only (the states feed it on the engine tick).
class InputLevelMeter {
public:
    // Adds one buffer of device bytes in format; returns the frames it held.
    int addBuffer(const char* bytes, size_t byteCount, const WaveFormat& format);
    void reset();

    // Sum of buffer peaks divided by their count; 0 before the first buffer.
    float average() const { return m_count < 1 ? 0.0f : static_cast<float>(m_sum / m_count); }
    float peak(int channel) const;
    long count() const { return m_count; }

private:
    std::vector<float> m_samples;
    std::vector<float> m_peaks;
    double m_sum = 0.0;
    long m_count = 0;
};
