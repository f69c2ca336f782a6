/*
 * Finds the block under a document frame by taking off the lead-in, asking the table for the index
 * and shifting the result back. Both outputs are reset first, so next stays a default segment
 * after the last block.
 */
#include "Video/Player/VideoBlockLookup.h"

bool VideoBlockLookup::lookup(
    const DataManager::BlockIndexTable& table, int32_t leadIn, int32_t frame, BlockSegment& here, BlockSegment& next)
{
    here = BlockSegment {};
    next = BlockSegment {};
    if (frame < 0)
        return false;
    if (frame < leadIn) {
        here = BlockSegment { 0, leadIn, -1, 0 };
        if (!table.blocks.empty()) {
            const Block& first = table.blocks.front();
            next = BlockSegment { first.start + leadIn, table.blockEnd(0) + leadIn, first.filen, first.offst - leadIn };
        }
        return true;
    }
    const int32_t track = frame - leadIn;
    if (table.blocks.empty() || track >= table.endFrame)
        return false;
    const size_t k = table.indexOfBlockAt(track);
    const Block& block = table.blocks[k];
    // With leadIn 100, a block with start 50 and offst 20 becomes 150 and -80: their sum, the
    // position in the file, stays 70.
    here = BlockSegment { block.start + leadIn, table.blockEnd(k) + leadIn, block.filen, block.offst - leadIn };
    if (k + 1 < table.blocks.size()) {
        const Block& after = table.blocks[k + 1];
        next = BlockSegment { after.start + leadIn, table.blockEnd(k + 1) + leadIn, after.filen, after.offst - leadIn };
    }
    return true;
}
