#pragma once

// The mapping between slider units (columns of pinned sliders, seconds of timeline sliders) and
// fractions 0..1 of a view's slider axis: a value v lies at (v - centre) x inverseWidth + 0.5,
// a fraction x stands for (x - 0.5) x width + centre.
struct SliderDisplayMapping {
    double width = 1.0;
    double centre = 0.5;
    double inverseWidth = 1.0; // 0 when the width is 0
    double span = 1.0; // the width again
    double half = 0.5;

    // The mapping that puts from at fraction 0 and to at fraction 1.
    static SliderDisplayMapping spanning(double from, double to);

    double fractionOf(double value) const { return (value - centre) * inverseWidth + half; }
    double valueAt(double fraction) const { return (fraction - half) * width + centre; }
};
