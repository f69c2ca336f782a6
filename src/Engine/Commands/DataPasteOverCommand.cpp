#include "Engine/Commands/DataPasteOverCommand.h"

namespace FileManagerCommands {

DataPasteOverCommand::DataPasteOverCommand(DataManager& editList, int32_t start, int32_t end,
    const DataManager::BlockIndexTable& copied, int32_t copiedEnd)
    : DataPasteIntoCommand(editList, start, copied, copiedEnd)
    , m_replacedPart(editList, start, end)
{
}

void DataPasteOverCommand::doCommand()
{
    m_replacedPart.doCommand();
    DataPasteIntoCommand::doCommand();
}

void DataPasteOverCommand::undo()
{
    DataPasteIntoCommand::undo();
    m_replacedPart.undo();
}

} // namespace FileManagerCommands
