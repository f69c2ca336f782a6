/*
 * Each visit overwrites the result, so returning false at the first recording command preserves
 * it.
 */
#include "Engine/Commands/FindLastRecordCommand.h"

#include "Engine/Commands/AudioFileRecordCommand.h"

namespace FileManagerCommands {

bool FindLastRecordCommand::visit(Command* command)
{
    m_found = dynamic_cast<AudioFileRecordCommand*>(command);
    return m_found == nullptr;
}

} // namespace FileManagerCommands
