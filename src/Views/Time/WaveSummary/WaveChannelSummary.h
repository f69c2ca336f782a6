#pragma once

#include "Audio/Playback/WaveSummaryBlock.h"
#include "Views/Time/WaveSummary/WaveSummaryTail.h"

#include <array>

// The summary of one channel: levels 0 to 4 (block sizes 256 x 4^k frames; in each block "third"
// holds the RMS and "energy" the sum of squares) and the tail of each level.
struct WaveChannelSummary {
    static constexpr int kLevelCount = 5;
    static constexpr int kFirstBlockSize = 256;

    static constexpr int blockSize(int level) { return kFirstBlockSize << (2 * level); }

    std::array<WaveSummaryBlock, kLevelCount> levels;
    std::array<WaveSummaryTail, kLevelCount> tails;
};
