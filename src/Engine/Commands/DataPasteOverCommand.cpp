/*
 * Replaces a range by deleting it and then pasting at its start. Undo runs the halves in reverse,
 * so each finds the track as it left it.
 */
#include "Engine/Commands/DataPasteOverCommand.h"

namespace FileManagerCommands {

DataPasteOverCommand::DataPasteOverCommand(
    DataManager& editList, int32_t start, int32_t end, const DataManager::BlockIndexTable& pasted)
    : DataPasteIntoCommand(editList, start, pasted)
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
