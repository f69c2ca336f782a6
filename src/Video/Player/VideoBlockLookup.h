#pragma once

// The block of a video timeline that holds a document frame, in document
// frames: a frame inside the lead-in gives the block [0, lead-in) without a
// file; the blocks of the table follow it, shifted by the lead-in (their file
// offsets by minus the lead-in). The following block comes in the same form.

#include "AudioFiles/Store/DataManager.h"

namespace VideoBlockLookup {
// False beyond the table's length or in an empty table.
bool lookup(const DataManager::BlockIndexTable& table, int32_t leadIn, int32_t frame, BlockSegment& here,
    BlockSegment& next);
}
