#pragma once

#include <cmath>

namespace RhiParentWindowStates {

// One sample of the two fingers of a trackpad pair, in the window's logical
// pixels.
struct PairSample {
    double separationX = 0.0;
    double separationY = 0.0;
    double centreX = 0.0;
    double centreY = 0.0;
    // The pair lies along the falling diagonal.
    bool diagonalDown = false;

    double spacing() const { return std::hypot(separationX, separationY); }
};

} // namespace RhiParentWindowStates
