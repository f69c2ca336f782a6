#pragma once

#include "Engine/Commands/AudioFileModifyFileLengthCommand.h"
#include "Engine/Commands/DataInsertCommand.h"

namespace FileManagerCommands {

// Inserts silence of a length at a position on every track of the document.
class AudioFileInsertSilenceCommand : public DataInsertCommand, public AudioFileModifyFileLengthCommand {
public:
    AudioFileInsertSilenceCommand(
        CommandDocument& document, int32_t length, int32_t position, bool selectAfter);
    void doCommand() override;
    void undo() override;
    std::string name() const override { return formatCommandName(m_range); }

private:
    bool m_selectAfter;
};

} // namespace FileManagerCommands
