// Moving the copy buffer out of a document and back.
#include "Session/Document/FileSessionImplementation.h"

#include "Engine/Commands/AudioFileCopyCommand.h"

std::unique_ptr<FileManagerCommands::AudioFileCopyCommand> FileSessionImplementation::takeCopyBuffer()
{
    return std::move(m_copyBuffer);
}

void FileSessionImplementation::restoreCopyBuffer(
    std::unique_ptr<FileManagerCommands::AudioFileCopyCommand> buffer)
{
    m_copyBuffer = std::move(buffer);
}
