#pragma once

#include "Engine/Commands/AudioFilePasteMarkersCommand.h"
#include "Engine/Commands/DataPasteIntoCommand.h"

namespace FileManagerCommands {

// Inserts a copy's blocks at a position of the document.
class AudioFilePasteIntoCommand : public DataPasteIntoCommand, public AudioFilePasteMarkersCommand {
public:
    AudioFilePasteIntoCommand(EditDocument& document, int32_t position, const AudioFileCopyCommand& copy);
    void doCommand() override;
    void undo() override;
    std::string name() const override { return formatCommandName(m_range); }
};

} // namespace FileManagerCommands
