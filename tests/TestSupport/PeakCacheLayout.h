#pragma once

// The bytes of a wave summary's peak cache file as the file's layout alone gives them, made here
// apart from the summary's own writer: the header (magic -23, version 3, channel count, frame
// count, peak), then per channel levels 0 to 4, each its entry count followed by its maxima,
// minima, RMS values and sums of squares; 4-byte words in the machine's (little-endian) order.

#include "Views/Time/WaveSummary/WaveViewData.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace TestSupport {

inline std::string layoutWord(int32_t value)
{
    std::string bytes(4, '\0');
    std::memcpy(bytes.data(), &value, 4);
    return bytes;
}

inline std::string layoutFloats(const std::vector<float>& values)
{
    std::string bytes(values.size() * 4, '\0');
    if (!values.empty())
        std::memcpy(bytes.data(), values.data(), bytes.size());
    return bytes;
}

inline std::string peakCacheLayout(const WaveViewData& data)
{
    std::string bytes = layoutWord(-23) + layoutWord(3) + layoutWord(data.channelCount())
        + layoutWord(static_cast<int32_t>(data.frameCount())) + layoutFloats({ data.peak() });
    for (int c = 0; c < data.channelCount(); ++c)
        for (const WaveSummaryBlock& level : data.channel(c).levels)
            bytes += layoutWord(static_cast<int32_t>(level.size())) + layoutFloats(level.maximum)
                + layoutFloats(level.minimum) + layoutFloats(level.third) + layoutFloats(level.energy);
    return bytes;
}

} // namespace TestSupport
