#pragma once

#include <cstdint>

// One interpolation segment of a colour gradient between two control points.
class ColorSegment {
public:
    enum Interpolation : uint32_t { None = 0, Linear = 1, Smooth = 2 };

    ColorSegment() = default;
    ColorSegment(double x0, double x1, const float startRgb[3], const float endRgb[3]);

    // The colour word (top byte 0) at position x. A segment of zero width
    // takes its end colour from x0 on and its start colour below it.
    uint32_t evaluate(double x, uint32_t interpolation) const;

    double x0 = 0.0;
    double inverseWidth = 0.0; // 1 / (x1 - x0); infinite for equal positions
    double x1 = 0.0;
    float red[3] = {}; // start, difference, end
    float green[3] = {};
    float blue[3] = {};
};
