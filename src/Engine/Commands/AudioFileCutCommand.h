#pragma once

#include "Engine/Commands/AudioFileDeleteCommand.h"

namespace FileManagerCommands {

// A delete under the name of a cut; it puts nothing on any clipboard.
class AudioFileCutCommand : public AudioFileDeleteCommand {
public:
    AudioFileCutCommand(EditDocument& document, int32_t start, int32_t end);
};

} // namespace FileManagerCommands
