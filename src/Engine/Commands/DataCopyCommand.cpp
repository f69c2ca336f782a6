#include "Engine/Commands/DataCopyCommand.h"

#include <algorithm>

namespace FileManagerCommands {

DataCopyCommand::DataCopyCommand(DataManager& editList, int32_t start, int32_t end)
    : DataCommand(editList, start, end)
{
}

void DataCopyCommand::doCommand()
{
    m_dataManager->copyRange(m_range.start, m_range.end, savedTable());
}

DataManager::BlockIndexTable DataCopyCommand::copiedFrames() const
{
    const int32_t length = std::max(m_range.length(), 0);
    if (length == 0)
        return DataManager::BlockIndexTable();
    DataManager::BlockIndexTable frames = savedTable();
    // The saved table ends where the range ends (a range reaching past the track's end is made up
    // with nothing there): what it lacks of the range lies at its front.
    const int32_t held
        = frames.blocks.empty() ? 0 : std::clamp(frames.endFrame - frames.blocks.front().start, 0, length);
    const int32_t lead = length - held;
    if (held == 0)
        frames.blocks.clear();
    frames.moveStartTo(lead);
    frames.endFrame = length;
    if (lead > 0)
        frames.blocks.insert(frames.blocks.begin(), Block { 0, -1, 0 });
    return frames;
}

} // namespace FileManagerCommands
