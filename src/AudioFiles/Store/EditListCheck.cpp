/*
 * Checks an edit list in three steps, each giving a text for the first rule that a table breaks,
 * or an empty string when it breaks none. The check of the table's shape belongs first: the other
 * two work out where a block ends from the start of the block after it, which makes sense once the
 * starts are known to increase. The second step compares block file numbers with a given set, the
 * third compares the stretches read with the frames a store holds. The table itself is not
 * changed.
 */
#include "AudioFiles/Store/EditListCheck.h"

#include "AudioFiles/Store/FileManagerBase.h"

#include <limits>

namespace EditListCheck {

namespace {

// Counts from 1 for whoever reads the log: index 3 gives "block 4".
std::string blockText(size_t index)
{
    return "block " + std::to_string(index + 1);
}

// The file frames [first, end) that block k reads.
void fileStretch(const DataManager::BlockIndexTable& table, size_t k, int64_t& first, int64_t& end)
{
    const Block& block = table.blocks[k];
    // Widened before adding, so that a sum outside the 32-bit range can be reported instead of
    // overflowing: start 2147483000 with offst 1000 gives 2147484000.
    first = int64_t(block.start) + block.offst;
    end = int64_t(table.blockEnd(k)) + block.offst;
}

} // namespace

std::string tableFault(const DataManager::BlockIndexTable& table)
{
    const auto& blocks = table.blocks;
    if (table.endFrame < 0)
        return "endFrame " + std::to_string(table.endFrame) + " is negative";
    // The checks below use front() and back(), which need at least one block.
    if (blocks.empty())
        return table.endFrame == 0 ? std::string()
                                   : "endFrame " + std::to_string(table.endFrame) + " has no blocks to play";
    if (blocks.front().start != 0)
        return blockText(0) + " starts at " + std::to_string(blocks.front().start) + ", not at 0";
    for (size_t k = 1; k < blocks.size(); ++k) {
        if (blocks[k].start <= blocks[k - 1].start)
            return blockText(k) + " starts at " + std::to_string(blocks[k].start) + ", not after "
                + std::to_string(blocks[k - 1].start);
    }
    // The starts are known to increase here, so testing the last one covers the earlier ones.
    if (blocks.back().start >= table.endFrame)
        return blockText(blocks.size() - 1) + " starts at " + std::to_string(blocks.back().start)
            + ", not below endFrame " + std::to_string(table.endFrame);
    return {};
}

std::string fileNumberFault(
    const DataManager::BlockIndexTable& table, const std::set<int32_t>& files, bool othersAllowed)
{
    for (size_t k = 0; k < table.blocks.size(); ++k) {
        const Block& block = table.blocks[k];
        if (block.filen == -1)
            continue;
        if (!files.count(block.filen)) {
            if (othersAllowed)
                continue;
            return blockText(k) + " names file " + std::to_string(block.filen) + ", which the project does not list";
        }
        int64_t first = 0;
        int64_t end = 0;
        fileStretch(table, k, first, end);
        if (first < 0)
            return blockText(k) + " reads file " + std::to_string(block.filen) + " from frame " + std::to_string(first)
                + " (offst " + std::to_string(block.offst) + ")";
        // The end is exclusive: 2147483647 still passes, its last frame being 2147483646.
        if (end > std::numeric_limits<int32_t>::max())
            return blockText(k) + " reads file " + std::to_string(block.filen) + " up to frame " + std::to_string(end)
                + " (offst " + std::to_string(block.offst) + ")";
    }
    return {};
}

std::string fileLengthFault(const DataManager::BlockIndexTable& table, const FileManagerBase& store)
{
    for (size_t k = 0; k < table.blocks.size(); ++k) {
        const Block& block = table.blocks[k];
        if (block.filen == -1)
            continue;
        int64_t first = 0;
        int64_t end = 0;
        fileStretch(table, k, first, end);
        const int32_t length = store.fileSize(block.filen);
        if (first < 0 || end > length)
            return blockText(k) + " reads frames " + std::to_string(first) + " to " + std::to_string(end) + " of file "
                + std::to_string(block.filen) + ", which holds " + std::to_string(length);
    }
    return {};
}

} // namespace EditListCheck
