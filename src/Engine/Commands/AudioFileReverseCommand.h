#pragma once

#include "Engine/Commands/AudioFileTransformCommand.h"

namespace FileManagerCommands {

// Reverses the frames of a range in time; each frame keeps its channels in place.
class AudioFileReverseCommand : public AudioFileTransformCommand {
public:
    AudioFileReverseCommand(TransformDocument& document, int32_t start, int32_t end);
    bool process() override;
};

} // namespace FileManagerCommands
