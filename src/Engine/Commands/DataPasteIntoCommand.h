#pragma once

#include "Engine/Commands/DataCommand.h"

namespace FileManagerCommands {

// Inserts copied blocks at a position of one track.
class DataPasteIntoCommand : public DataCommand {
public:
    // The copied table moves to start at position; the range ends at copiedEnd plus that shift.
    DataPasteIntoCommand(DataManager& editList, int32_t position, const DataManager::BlockIndexTable& copied,
        int32_t copiedEnd, int32_t createdFile = -1);
    void doCommand() override;
    void undo() override;
    int32_t leadInChange() const override { return m_leadInDelta; }

protected:
    int32_t m_leadInDelta = 0;
};

} // namespace FileManagerCommands
