#pragma once

#include "Engine/Commands/AudioFileTransformCommand.h"

namespace FileManagerCommands {

// Fades a range in from near silence or out from full level along half a raised cosine.
class AudioFileFadeInOutCommand : public AudioFileTransformCommand {
public:
    AudioFileFadeInOutCommand(TransformDocument& document, int32_t start, int32_t end, bool fadeIn);
    bool process() override;

    // The gain of frame i of a range of length frames.
    static float gainAt(int64_t i, int64_t length, bool fadeIn);

private:
    bool m_fadeIn;
};

} // namespace FileManagerCommands
