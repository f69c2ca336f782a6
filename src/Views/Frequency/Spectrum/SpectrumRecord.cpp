/*
 * Reads a record's dB spectrum at the multiples of its fundamental.
 */
#include "Views/Frequency/Spectrum/SpectrumRecord.h"

#include <algorithm>
#include <cmath>

bool SpectrumRecord::harmonicLevels(
    int32_t binCount, double binsPerHz, std::vector<std::pair<float, float>>& out, float threshold) const
{
    const std::vector<float>& values = buffer.values;
    if (binCount <= 0 || static_cast<int32_t>(values.size()) != binCount || fundamental <= 0.0)
        return false;
    // Nearest bin, capped at the last one: 440 Hz at 0.1 bins per Hz is bin 44. The cap lets the
    // loop below end, since a rising f must reach the last bin.
    const auto binOf = [&](double f) {
        return std::min<int64_t>(binCount - 1, static_cast<int64_t>(std::trunc(std::max(f * binsPerHz, 0.0) + 0.5)));
    };
    for (int k = 1;; ++k) {
        const double f = fundamental * k;
        const int64_t bin = binOf(f);
        if (bin >= static_cast<int64_t>(values.size()) - 1)
            break;
        const float level = values[static_cast<std::size_t>(bin)];
        // Found pairs are appended; out is not cleared first.
        if (threshold == 0.0f || level >= threshold)
            out.emplace_back(static_cast<float>(f), level);
    }
    return true;
}
