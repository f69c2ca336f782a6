/*
 * Derives a display mapping from the values at its two ends.
 */
#include "Guides/Sliders/Geometry/SliderDisplayMapping.h"

SliderDisplayMapping SliderDisplayMapping::spanning(double from, double to)
{
    SliderDisplayMapping mapping;
    mapping.width = to - from;
    mapping.centre = (from + to) / 2.0;
    // With equal ends the inverse is 0, so fractionOf puts every value at 0.5 instead of dividing
    // by zero.
    mapping.inverseWidth = mapping.width == 0.0 ? 0.0 : 1.0 / mapping.width;
    mapping.span = mapping.width;
    mapping.half = 0.5;
    return mapping;
}
