#pragma once

#include <cstdint>

// One block of an edit list with its end made explicit, as lookups return it.
struct BlockSegment {
    int32_t start = 0;
    int32_t end = 0;
    int32_t filen = -1;
    int32_t offst = 0;

    friend bool operator==(const BlockSegment&, const BlockSegment&) = default;
};
