/*
 * Multiplies the samples of a range by a raised-cosine gain, chunk by chunk, and writes them back.
 * The gain depends on a frame's place in the whole range, not in its chunk, so chunk borders cause
 * no jump, and all channels of a frame share it.
 */
#include "Engine/Commands/AudioFileFadeInOutCommand.h"

#include "AudioFiles/Store/FileManager.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace FileManagerCommands {

AudioFileFadeInOutCommand::AudioFileFadeInOutCommand(
    TransformDocument& document, int32_t start, int32_t end, bool fadeIn)
    : AudioFileTransformCommand(document, fadeIn ? 30 : 31, start, end)
    , m_fadeIn(fadeIn)
{
}

float AudioFileFadeInOutCommand::gainAt(int64_t i, int64_t length, bool fadeIn)
{
    // A fade-out takes the first half of the period, a fade-in the second.
    const int64_t k = fadeIn ? i + length : i;
    // The odd period makes the two fades mirror images. For length 4 it is 7: a fade-out runs from
    // k = 0 (gain 1) to k = 3 (about 0.05), a fade-in from k = 4 (about 0.05) to k = 7 (gain 1).
    const double period = static_cast<double>(2 * length - 1);
    return static_cast<float>(
        0.5 * (1.0 + std::cos(2.0 * std::numbers::pi * static_cast<double>(k) / period)));
}

bool AudioFileFadeInOutCommand::process()
{
    const auto c = static_cast<size_t>(channels());
    const int64_t length = m_range.length();
    std::vector<float> buffer(static_cast<size_t>(kChunkFrames) * c);
    for (int32_t done = 0; done < m_range.length();) {
        const int32_t n = std::min(kChunkFrames, m_range.length() - done);
        store().readFrames(buffer.data(), m_range.start + done, n, false, false);
        for (int32_t i = 0; i < n; ++i) {
            const float gain = gainAt(done + i, length, m_fadeIn);
            for (size_t ch = 0; ch < c; ++ch)
                buffer[static_cast<size_t>(i) * c + ch] *= gain;
        }
        if (!writeFloat(buffer.data(), n))
            return false;
        done += n;
    }
    return true;
}

} // namespace FileManagerCommands
