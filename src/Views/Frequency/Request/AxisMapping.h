#pragma once

// Places values (frames, seconds, Hz or dB) on the pixels or columns of one axis:
// pixel = (value - centreValue) * pixelsPerValue + centrePixel, and back. A plain value.
struct AxisMapping {
    double extent = 1.0;
    double centreValue = 0.5;
    double pixelsPerValue = 1.0;
    // 0 when the extent or the pixel span is 0.
    double valuesPerPixel = 1.0;
    double centrePixel = 0.5;

    // Maps [firstValue, lastValue] onto [firstPixel, lastPixel]; a quotient whose divisor is 0
    // becomes 0, so that everything maps to the centre instead of failing.
    void setRanges(double firstValue, double lastValue, double firstPixel, double lastPixel);

    double valueToPixel(double value) const { return (value - centreValue) * pixelsPerValue + centrePixel; }
    double pixelToValue(double pixel) const { return (pixel - centrePixel) * valuesPerPixel + centreValue; }
};
