/*
 * Cuts a range out of one track into the saved table and keeps the lead-in change the cut reports,
 * which undo needs; an empty range is skipped both ways.
 */
#include "Engine/Commands/DataDeleteCommand.h"

namespace FileManagerCommands {

DataDeleteCommand::DataDeleteCommand(DataManager& editList, int32_t start, int32_t end)
    : DataCommand(editList, start, end)
{
}

void DataDeleteCommand::doCommand()
{
    if (!m_range.isEmpty())
        m_leadInDelta = m_dataManager->deleteRange(m_range.start, m_range.end, &savedTable(), true);
}

void DataDeleteCommand::undo()
{
    if (!m_range.isEmpty())
        m_dataManager->reinsertDeleted(savedTable(), m_range.start, m_range.end, m_leadInDelta);
}

} // namespace FileManagerCommands
