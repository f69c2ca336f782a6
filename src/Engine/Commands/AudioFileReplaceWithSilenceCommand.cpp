/*
 * Fills the created file with zero samples for the whole range, one shared chunk at a time, so the
 * range keeps its length.
 */
#include "Engine/Commands/AudioFileReplaceWithSilenceCommand.h"

#include <algorithm>
#include <vector>

namespace FileManagerCommands {

AudioFileReplaceWithSilenceCommand::AudioFileReplaceWithSilenceCommand(
    TransformDocument& document, int32_t start, int32_t end)
    : AudioFileTransformCommand(document, 26, start, end)
{
}

bool AudioFileReplaceWithSilenceCommand::process()
{
    const std::vector<short> zeros(static_cast<size_t>(kChunkFrames) * static_cast<size_t>(channels()), 0);
    // A range of 40000 frames is written as 16384, 16384 and 7232; an empty one writes nothing and
    // succeeds.
    for (int32_t done = 0; done < m_range.length();) {
        const int32_t n = std::min(kChunkFrames, m_range.length() - done);
        if (!writeShort(zeros.data(), n))
            return false;
        done += n;
    }
    return true;
}

} // namespace FileManagerCommands
