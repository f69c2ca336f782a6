#pragma once

#include <cstdint>

// How much later an added take starts than the reference, as both sit on the time line: the
// reference's frame t holds what the added take holds at its frame t - lag.
struct LagEstimate {
    bool valid = false;
    bool cancelled = false;
    int32_t lag = 0;
    // The lag with its sub-frame part.
    double seconds = 0.0;
    // Pearson correlation of the full-rate signals at the lag, 0 to 1.
    float confidence = 0.0f;
    // Coarse peak over the highest correlation away from it.
    float peakRatio = 0.0f;

    // Whether a valid candidate replaces best: confidences more than 0.01 apart decide, closer
    // ones are decided by the peak ratio; ties keep best.
    static bool isBetter(const LagEstimate& candidate, const LagEstimate& best);
};
