/*
 * Swaps a range's blocks for the created file's and saves the old ones. Undo reuses the same
 * range, which fits because the length stayed unchanged.
 */
#include "Engine/Commands/DataTransformCommand.h"

namespace FileManagerCommands {

DataTransformCommand::DataTransformCommand(
    DataManager& editList, int32_t start, int32_t end, int32_t createdFile)
    : DataCommand(editList, start, end, createdFile)
{
}

void DataTransformCommand::doCommand()
{
    m_dataManager->replaceWithFileData(m_createdFile, m_range.start, m_range.end, &savedTable());
}

void DataTransformCommand::undo()
{
    m_dataManager->replaceRange(savedTable().blocks, m_range.start, m_range.end, nullptr);
}

} // namespace FileManagerCommands
