#pragma once

#include "Engine/Commands/DataPasteIntoCommand.h"

namespace FileManagerCommands {

// Places file frames [firstFrame, endFrame) of a file at a position of one track. The new frames
// (silence, an empty stretch of video, a take) go where the edit list places them: a position
// inside the lead-in lengthens the lead-in, one past the track's end appends at the end.
class DataInsertCommand : public DataPasteIntoCommand {
public:
    DataInsertCommand(
        DataManager& editList, int32_t file, int32_t firstFrame, int32_t endFrame, int32_t position);
    void doCommand() override;
    void undo() override;
};

} // namespace FileManagerCommands
