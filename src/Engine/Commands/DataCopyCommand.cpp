#include "Engine/Commands/DataCopyCommand.h"

namespace FileManagerCommands {

DataCopyCommand::DataCopyCommand(DataManager& editList, int32_t start, int32_t end)
    : DataCommand(editList, start, end)
{
}

void DataCopyCommand::doCommand()
{
    m_dataManager->copyRange(m_range.start, m_range.end, savedTable());
}

} // namespace FileManagerCommands
