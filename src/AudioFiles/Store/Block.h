#pragma once

#include <cstdint>

// One entry of an edit list: from track frame start on, file filen plays with track frame f at
// file frame f + offst. A block ends where the next one starts. filen -1 plays nothing.
struct Block {
    int32_t start = 0;
    int32_t filen = -1;
    int32_t offst = 0;

    friend bool operator==(const Block&, const Block&) = default;
};
