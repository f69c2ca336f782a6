/*
 * Copies what edit tests compare of an edit list into a plain value, so that a state taken before
 * a command can be checked with == after its undo, and prints it readably when GoogleTest reports
 * a mismatch.
 */
#pragma once

#include "AudioFiles/Store/DataManager.h"

#include <ostream>
#include <vector>

// An edit list's main table and lead-in, to compare whole states.
struct EditListState {
    std::vector<Block> blocks;
    int32_t endFrame = 0;
    int32_t leadIn = 0;
    friend bool operator==(const EditListState&, const EditListState&) = default;
};

inline void PrintTo(const EditListState& list, std::ostream* out)
{
    for (const Block& b : list.blocks)
        *out << "{" << b.start << " " << b.filen << " " << b.offst << "}";
    *out << " to " << list.endFrame << ", lead-in " << list.leadIn;
}

inline EditListState stateOf(const DataManager& edits)
{
    return { edits.table().blocks, edits.endFrame(), edits.leadIn() };
}
