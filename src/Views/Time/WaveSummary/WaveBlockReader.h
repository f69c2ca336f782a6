#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class WaveViewModelDataSource;

// Frames of a source as one row of floats per summarised channel: a single summarised channel is
// the source's single-channel read; with more, each row is one of the source's channels, and
// channels the source lacks read as silence.
// Threads: read runs on the thread the source allows; a row may be taken on another thread once
// the read is handed over, with no other call at the same time.
class WaveBlockReader {
public:
    void setChannelCount(std::size_t count);
    void read(const WaveViewModelDataSource& source, int32_t first, int32_t count);
    // The last read's frames of one channel; the frames of several channels are split into their
    // rows here, each row when it is first asked for.
    const float* row(std::size_t channel);

private:
    std::vector<std::vector<float>> m_rows;
    std::vector<bool> m_split;
    std::vector<float> m_interleaved;
    std::size_t m_frames = 0;
    std::size_t m_stride = 1;
};
