#pragma once

#include "Analysis/Display/WaveDisplayGeometry.h"

// What the wave view's listeners receive: the times of the wave output's column range and its
// display geometry.
struct WaveViewRange {
    double startSeconds = 0.0;
    double endSeconds = 0.0;
    WaveDisplayGeometry geometry;
};
