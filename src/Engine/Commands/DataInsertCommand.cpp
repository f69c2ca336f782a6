#include "Engine/Commands/DataInsertCommand.h"

namespace FileManagerCommands {

namespace {
DataManager::BlockIndexTable fileStretch(int32_t file, int32_t firstFrame, int32_t endFrame)
{
    DataManager::BlockIndexTable table(endFrame);
    // An empty stretch places no block, so that inserting nothing changes nothing.
    if (endFrame > firstFrame)
        table.blocks.push_back({ firstFrame, file, 0 });
    return table;
}
} // namespace

DataInsertCommand::DataInsertCommand(
    DataManager& editList, int32_t file, int32_t firstFrame, int32_t endFrame, int32_t position)
    : DataPasteIntoCommand(editList, position, fileStretch(file, firstFrame, endFrame), endFrame, file)
{
    m_range = FrameRange(position, position + endFrame - firstFrame);
}

} // namespace FileManagerCommands
