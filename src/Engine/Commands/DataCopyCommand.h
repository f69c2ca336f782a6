#pragma once

#include "Engine/Commands/DataCommand.h"

namespace FileManagerCommands {

// Keeps a copy of a range of one track in its saved table; changes nothing.
class DataCopyCommand : public DataCommand {
public:
    DataCopyCommand(DataManager& editList, int32_t start, int32_t end);
    void doCommand() override;
    // A copy changes no edit list: there is nothing to undo.
    void undo() override { }
};

} // namespace FileManagerCommands
