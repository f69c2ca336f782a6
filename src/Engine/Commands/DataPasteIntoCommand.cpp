#include "Engine/Commands/DataPasteIntoCommand.h"

namespace FileManagerCommands {

DataPasteIntoCommand::DataPasteIntoCommand(DataManager& editList, int32_t position,
    const DataManager::BlockIndexTable& copied, int32_t copiedEnd, int32_t createdFile)
    : DataCommand(editList, position, copiedEnd, createdFile)
{
    DataManager::BlockIndexTable& saved = savedTable();
    saved = copied;
    const int32_t shift = saved.moveStartTo(position);
    m_range = FrameRange(position, copiedEnd + shift);
}

void DataPasteIntoCommand::doCommand()
{
    m_leadInDelta = m_dataManager->insertTable(savedTable(), m_range.start, m_range.end, true);
}

void DataPasteIntoCommand::undo()
{
    m_dataManager->removeInserted(m_range.start, m_range.end, &savedTable(), m_leadInDelta);
}

} // namespace FileManagerCommands
