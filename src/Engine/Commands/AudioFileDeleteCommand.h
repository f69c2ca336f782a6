#pragma once

#include "Engine/Commands/AudioFileModifyFileLengthCommand.h"
#include "Engine/Commands/DataDeleteCommand.h"

class EditDocument;

namespace FileManagerCommands {

// Removes [start, end) from every track of the document; undo puts the blocks back.
class AudioFileDeleteCommand : public DataDeleteCommand, public AudioFileModifyFileLengthCommand {
public:
    AudioFileDeleteCommand(EditDocument& document, int32_t start, int32_t end);
    void doCommand() override;
    void undo() override;
    std::string name() const override { return formatCommandName(m_range); }

private:
    EditDocument* m_editDocument;
};

} // namespace FileManagerCommands
