#pragma once

#include <cstdint>

// The incomplete block after the last complete entry of a summary level.
struct WaveSummaryTail {
    static constexpr float kEmptyMaximum = 1.17549435e-38f;
    static constexpr float kEmptyMinimum = 3.40282347e38f;

    float maximum = kEmptyMaximum;
    float minimum = kEmptyMinimum;
    float sumOfSquares = 0.0f;
    uint32_t count = 0;

    void clear() { *this = WaveSummaryTail {}; }
    // Folds in count frames with these extremes and energy; the first fold replaces the extremes.
    void fold(float blockMaximum, float blockMinimum, float blockSumOfSquares, uint32_t frames);
};
