#pragma once

#include "Engine/Commands/AudioFileTransformCommand.h"

namespace FileManagerCommands {

// Replaces a range with silence of the same length.
class AudioFileReplaceWithSilenceCommand : public AudioFileTransformCommand {
public:
    AudioFileReplaceWithSilenceCommand(TransformDocument& document, int32_t start, int32_t end);
    bool process() override;
};

} // namespace FileManagerCommands
