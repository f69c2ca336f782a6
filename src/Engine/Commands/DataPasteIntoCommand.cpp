#include "Engine/Commands/DataPasteIntoCommand.h"

#include <algorithm>

namespace FileManagerCommands {

namespace {

using Table = DataManager::BlockIndexTable;

int32_t lengthOf(const Table& table)
{
    return table.blocks.empty() ? 0 : table.endFrame - table.blocks.front().start;
}

// The table from frame 0 on with `before` frames of nothing in front and `after` behind.
Table withGaps(const Table& pasted, int32_t before, int32_t after)
{
    Table table = pasted;
    table.moveStartTo(before);
    table.endFrame = before + lengthOf(pasted);
    if (before > 0)
        table.blocks.insert(table.blocks.begin(), Block { 0, -1, 0 });
    if (after > 0) {
        table.blocks.push_back(Block { table.endFrame, -1, 0 });
        table.endFrame += after;
    }
    return table;
}

} // namespace

DataPasteIntoCommand::DataPasteIntoCommand(
    DataManager& editList, int32_t position, const Table& pasted, int32_t createdFile)
    : DataCommand(editList, position, position + lengthOf(pasted), createdFile)
{
    Table& saved = savedTable();
    saved = pasted;
    saved.moveStartTo(position);
}

void DataPasteIntoCommand::doCommand()
{
    const int32_t leadIn = m_dataManager->leadIn();
    const int32_t trackEnd = leadIn + m_dataManager->endFrame();
    // Pasting nothing changes nothing, wherever it lands.
    m_gapBefore = m_range.isEmpty() ? 0 : std::max(m_range.start - trackEnd, 0);
    m_gapAfter = m_range.isEmpty() ? 0 : std::max(leadIn - m_range.start, 0);
    if (m_gapBefore == 0 && m_gapAfter == 0) {
        m_leadInDelta = m_dataManager->insertTable(savedTable(), m_range.start, m_range.end, true);
        return;
    }
    // The edit list would lengthen a lead-in by the frames instead of inserting them, and would
    // append them at a track's end short of the position: the gaps of nothing put them there.
    m_dataManager->setLeadIn(leadIn - m_gapAfter);
    m_dataManager->insertTable(withGaps(savedTable(), m_gapBefore, m_gapAfter), m_range.start - m_gapBefore,
        m_range.end + m_gapAfter, true);
    m_leadInDelta = -m_gapAfter;
}

void DataPasteIntoCommand::undo()
{
    if (m_gapBefore == 0 && m_gapAfter == 0) {
        m_dataManager->removeInserted(m_range.start, m_range.end, &savedTable(), m_leadInDelta);
        return;
    }
    Table removed;
    m_dataManager->removeInserted(
        m_range.start - m_gapBefore, m_range.end + m_gapAfter, &removed, m_leadInDelta);
    // The gaps leave with the pasted frames; the saved table keeps the pasted frames alone.
    const int32_t first = (removed.blocks.empty() ? 0 : removed.blocks.front().start) + m_gapBefore;
    removed.copyRange(first, first + m_range.length(), savedTable());
}

} // namespace FileManagerCommands
