#pragma once

#include "Engine/Commands/DataCommand.h"

namespace FileManagerCommands {

// Removes a range of one track; undo puts the saved blocks back.
class DataDeleteCommand : public DataCommand {
public:
    DataDeleteCommand(DataManager& editList, int32_t start, int32_t end);
    void doCommand() override;
    void undo() override;
    int32_t leadInChange() const override { return m_leadInDelta; }

private:
    int32_t m_leadInDelta = 0;
};

} // namespace FileManagerCommands
