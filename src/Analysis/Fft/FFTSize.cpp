/*
 * Finds the transform size by doubling from 1, so 5 points give 8.
 */
#include "Analysis/Fft/FFTSize.h"

namespace FFTSize {

int roundUpToPowerOfTwo(int points)
{
    // The upper bound also keeps the doubling within int.
    if (points < 1 || points > kLargestPoints)
        return 0;
    int n = 1;
    while (n < points)
        n *= 2;
    return n;
}

} // namespace FFTSize
