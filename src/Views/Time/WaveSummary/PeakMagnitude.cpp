/*
 * Scans the summary's source itself, not its stored levels, and keeps the largest magnitude across
 * the interleaved channels.
 */
#include "Views/Time/WaveSummary/PeakMagnitude.h"

#include "Core/Frames/WaveViewModelDataSource.h"
#include "Views/Time/WaveSummary/WaveViewData.h"

#include <algorithm>
#include <cmath>
#include <vector>

float peakMagnitudeInRange(const WaveViewData& summary, const FrameRange& range)
{
    constexpr int32_t kChunk = 44100;
    if (range.isEmpty())
        return 0.0f;
    const WaveViewModelDataSource& source = *summary.source();
    const auto channels = static_cast<std::size_t>(std::max(1, source.getNumChannels()));
    std::vector<float> buffer(channels * kChunk, 0.0f);
    float peak = 0.0f;
    // The 64-bit position cannot overflow when range.end lies near INT32_MAX. The last pass is
    // shorter: 100000 frames are read as 44100, 44100 and 11800.
    for (int64_t at = range.start; at < range.end; at += kChunk) {
        const auto frames = static_cast<int32_t>(std::min<int64_t>(kChunk, range.end - at));
        source.read(buffer.data(), static_cast<int32_t>(at), frames, false, false);
        for (std::size_t i = 0; i < channels * static_cast<std::size_t>(frames); ++i)
            peak = std::max(peak, std::fabs(buffer[i]));
    }
    return peak;
}
