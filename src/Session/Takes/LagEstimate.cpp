/*
 * Ranks two lag estimates by confidence, then peak ratio; validity is the caller's check.
 */
#include "Session/Takes/LagEstimate.h"

#include <cmath>

bool LagEstimate::isBetter(const LagEstimate& candidate, const LagEstimate& best)
{
    // Confidences 0.905 and 0.900 count as equal.
    if (std::fabs(candidate.confidence - best.confidence) > 0.01f)
        return candidate.confidence > best.confidence;
    return candidate.peakRatio > best.peakRatio;
}
