/*
 * Writes a range backwards: chunks are read from the last to the first and the frames inside each
 * are mirrored, so one chunk of memory is enough for a range of any length.
 */
#include "Engine/Commands/AudioFileReverseCommand.h"

#include "AudioFiles/Store/FileManager.h"

#include <algorithm>
#include <vector>

namespace FileManagerCommands {

AudioFileReverseCommand::AudioFileReverseCommand(TransformDocument& document, int32_t start, int32_t end)
    : AudioFileTransformCommand(document, 27, start, end)
{
}

bool AudioFileReverseCommand::process()
{
    const auto c = static_cast<size_t>(channels());
    std::vector<float> buffer(static_cast<size_t>(kChunkFrames) * c);
    // Chunks from the end backwards, so the created file starts with the range's last frame.
    for (int32_t position = m_range.end; position > m_range.start;) {
        // For the range [0, 20000) the first pass reads from frame 3616 and the second takes the
        // remaining 3616 frames from 0.
        const int32_t n = std::min(kChunkFrames, position - m_range.start);
        position -= n;
        store().readFrames(buffer.data(), position, n, false, false);
        // Whole frames of c samples trade places. The loop gives n at least 1, so n - 1 cannot
        // wrap around.
        for (size_t low = 0, high = static_cast<size_t>(n) - 1; low < high; ++low, --high)
            std::swap_ranges(buffer.begin() + static_cast<std::ptrdiff_t>(low * c),
                buffer.begin() + static_cast<std::ptrdiff_t>((low + 1) * c),
                buffer.begin() + static_cast<std::ptrdiff_t>(high * c));
        if (!writeFloat(buffer.data(), n))
            return false;
    }
    return true;
}

} // namespace FileManagerCommands
