/*
 * Reads frames into reused buffers and hands them out per channel. setChannelCount comes first,
 * then read, then row; read keeps the stride and frame count, so row needs no access to the
 * source.
 */
#include "Views/Time/WaveSummary/WaveBlockReader.h"

#include "Core/Frames/WaveViewModelDataSource.h"

#include <algorithm>

void WaveBlockReader::setChannelCount(std::size_t count)
{
    m_rows.resize(count);
    m_split.assign(count, false);
}

void WaveBlockReader::read(const WaveViewModelDataSource& source, int32_t first, int32_t count)
{
    m_frames = static_cast<std::size_t>(std::max(0, count));
    if (m_rows.size() == 1) {
        if (m_rows[0].size() < m_frames)
            m_rows[0].resize(m_frames);
        source.read(m_rows[0].data(), first, count, true, false);
        return;
    }
    // The source writes its own channel count per frame.
    m_stride = std::max<std::size_t>(1, static_cast<std::size_t>(source.getNumChannels()));
    if (m_interleaved.size() < m_stride * m_frames)
        m_interleaved.resize(m_stride * m_frames);
    // The buffer may hold an earlier read; frames the source leaves unwritten become silence.
    std::fill_n(m_interleaved.begin(), m_stride * m_frames, 0.0f);
    source.read(m_interleaved.data(), first, count, false, false);
    m_split.assign(m_rows.size(), false);
}

// The pointer holds until the next read or setChannelCount, and the row may be longer than the
// frames read.
const float* WaveBlockReader::row(std::size_t channel)
{
    std::vector<float>& row = m_rows[channel];
    if (m_rows.size() == 1 || m_split[channel])
        return row.data();
    if (row.size() < m_frames)
        row.resize(m_frames);
    for (std::size_t i = 0; i < m_frames; ++i)
        row[i] = channel < m_stride ? m_interleaved[i * m_stride + channel] : 0.0f;
    m_split[channel] = true;
    return row.data();
}
