#pragma once

#include "Engine/Commands/AudioFileCommandBase.h"
#include "Engine/Commands/DataInsertCommand.h"

namespace FileManagerCommands {

// Places a recorded take, a stretch of the recording file, at the take's position, with the
// video take when there is one.
class AudioFileRecordCommand : public DataInsertCommand, public AudioFileCommandBase {
public:
    // alreadyInserted: the recording has already put the take's frames into the edit list, behind
    // insertedGap frames of nothing from where the first track ended (the take began past it);
    // undo removes them with the take, and redo puts both back.
    AudioFileRecordCommand(CommandDocument& document, int32_t file, int32_t firstFrame, int32_t endFrame,
        int32_t position, int takeNumber, bool alreadyInserted, int32_t insertedGap, int32_t videoFile);
    void doCommand() override;
    void undo() override;
    std::string name() const override { return formatCommandName(m_range); }

private:
    bool m_alreadyInserted;
};

} // namespace FileManagerCommands
