#pragma once

#include "Engine/Commands/DataCommand.h"

namespace FileManagerCommands {

// Makes a range of one track play a created file from its frame 0 instead of what it played; the
// replaced blocks go to the saved table, and undo puts them back. The length does not change.
// The document-level command writes the file and holds the store's mutex around both.
class DataTransformCommand : public DataCommand {
public:
    DataTransformCommand(DataManager& editList, int32_t start, int32_t end, int32_t createdFile);
    void doCommand() override;
    void undo() override;
};

} // namespace FileManagerCommands
