/*
 * Merges further frames into an incomplete block; energies and counts add up, and closing a full
 * block is left to the caller.
 */
#include "Views/Time/WaveSummary/WaveSummaryTail.h"

#include <algorithm>

void WaveSummaryTail::fold(float blockMaximum, float blockMinimum, float blockSumOfSquares, uint32_t frames)
{
    if (count == 0) {
        maximum = blockMaximum;
        minimum = blockMinimum;
    } else {
        maximum = std::max(maximum, blockMaximum);
        minimum = std::min(minimum, blockMinimum);
    }
    sumOfSquares += blockSumOfSquares;
    count += frames;
}
