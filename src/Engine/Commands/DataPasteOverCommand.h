#pragma once

#include "Engine/Commands/DataDeleteCommand.h"
#include "Engine/Commands/DataPasteIntoCommand.h"

namespace FileManagerCommands {

// Replaces [start, end) of one track by copied blocks.
class DataPasteOverCommand : public DataPasteIntoCommand {
public:
    // pasted as for DataPasteIntoCommand.
    DataPasteOverCommand(
        DataManager& editList, int32_t start, int32_t end, const DataManager::BlockIndexTable& pasted);
    void doCommand() override;
    void undo() override;
    int32_t leadInChange() const override { return m_leadInDelta + m_replacedPart.leadInChange(); }

private:
    // Registered after the paste part; destroyed before it.
    DataDeleteCommand m_replacedPart;
};

} // namespace FileManagerCommands
