/*
 * Inserts a stretch of a file as a paste of a table with one block. The placement picks between
 * the base class's handling of gaps and a plain insert, and undo has to take the same branch as
 * doCommand.
 */
#include "Engine/Commands/DataInsertCommand.h"

namespace FileManagerCommands {

namespace {
// Frames [100, 400) give a block starting at 100 and an end of 400: a length of 300, which the
// base class moves to the position.
DataManager::BlockIndexTable fileStretch(int32_t file, int32_t firstFrame, int32_t endFrame)
{
    DataManager::BlockIndexTable table(endFrame);
    // An empty stretch places no block, so that inserting nothing changes nothing.
    if (endFrame > firstFrame)
        table.blocks.push_back({ firstFrame, file, 0 });
    return table;
}
} // namespace

// The file is also passed on as the created file, so DataCommand's destructor includes it among
// those it releases.
DataInsertCommand::DataInsertCommand(DataManager& editList, int32_t file, int32_t firstFrame,
    int32_t endFrame, int32_t position, Placement placement)
    : DataPasteIntoCommand(editList, position, fileStretch(file, firstFrame, endFrame), file)
    , m_placement(placement)
{
}

void DataInsertCommand::doCommand()
{
    if (m_placement == Placement::AtPosition) {
        DataPasteIntoCommand::doCommand();
        return;
    }
    m_leadInDelta = m_dataManager->insertTable(savedTable(), m_range.start, m_range.end, true);
}

void DataInsertCommand::undo()
{
    if (m_placement == Placement::AtPosition) {
        DataPasteIntoCommand::undo();
        return;
    }
    m_dataManager->removeInserted(m_range.start, m_range.end, &savedTable(), m_leadInDelta);
}

} // namespace FileManagerCommands
