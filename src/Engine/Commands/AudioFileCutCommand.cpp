/*
 * Works as the delete command does, but replaces the name number its constructor set.
 */
#include "Engine/Commands/AudioFileCutCommand.h"

namespace FileManagerCommands {

AudioFileCutCommand::AudioFileCutCommand(EditDocument& document, int32_t start, int32_t end)
    : AudioFileDeleteCommand(document, start, end)
{
    m_nameId = 19;
}

} // namespace FileManagerCommands
