#pragma once

#include "Engine/Commands/DataPasteIntoCommand.h"

namespace FileManagerCommands {

// Places file frames [firstFrame, endFrame) of a file at a position of one track.
class DataInsertCommand : public DataPasteIntoCommand {
public:
    DataInsertCommand(
        DataManager& editList, int32_t file, int32_t firstFrame, int32_t endFrame, int32_t position);
};

} // namespace FileManagerCommands
