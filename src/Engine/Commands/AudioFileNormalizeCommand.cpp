/*
 * Scales the samples of the range by a gain, chunk by chunk: each pass reads up to kChunkFrames
 * frames as floats, multiplies them in place and hands them to writeFloat. A failed write ends the
 * process with false.
 */
#include "Engine/Commands/AudioFileNormalizeCommand.h"

#include "AudioFiles/Store/FileManager.h"

#include <algorithm>
#include <vector>

namespace FileManagerCommands {

AudioFileNormalizeCommand::AudioFileNormalizeCommand(
    TransformDocument& document, int32_t start, int32_t end, bool perChannel, float gainLeft, float gainRight)
    : AudioFileTransformCommand(document, 28, start, end)
    , m_gainLeft(gainLeft)
    , m_gainRight(gainRight)
    , m_perChannel(perChannel && gainLeft != gainRight)
{
}

bool AudioFileNormalizeCommand::process()
{
    const auto c = static_cast<size_t>(channels());
    // Separate gains need exactly two channels; with any other count the left gain applies to
    // every channel.
    const bool twoGains = m_perChannel && c == 2;
    std::vector<float> buffer(static_cast<size_t>(kChunkFrames) * c);
    for (int32_t done = 0; done < m_range.length();) {
        const int32_t n = std::min(kChunkFrames, m_range.length() - done);
        store().readFrames(buffer.data(), m_range.start + done, n, false, false);
        const size_t samples = static_cast<size_t>(n) * c;
        if (twoGains) {
            // Samples are interleaved, so each step of two covers one frame, left then right.
            for (size_t i = 0; i < samples; i += 2) {
                buffer[i] *= m_gainLeft;
                buffer[i + 1] *= m_gainRight;
            }
        } else {
            for (size_t i = 0; i < samples; ++i)
                buffer[i] *= m_gainLeft;
        }
        if (!writeFloat(buffer.data(), n))
            return false;
        done += n;
    }
    return true;
}

} // namespace FileManagerCommands
