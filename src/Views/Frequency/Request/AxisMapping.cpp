/*
 * Derives both directions from two ranges: values 100 to 300 on pixels 0 to 50 give 0.25 pixels
 * per value, 4 values per pixel and centres 200 and 25.
 */
#include "Views/Frequency/Request/AxisMapping.h"

void AxisMapping::setRanges(double firstValue, double lastValue, double firstPixel, double lastPixel)
{
    const double values = lastValue - firstValue;
    const double pixels = lastPixel - firstPixel;
    extent = values;
    centreValue = (firstValue + lastValue) / 2.0;
    centrePixel = (firstPixel + lastPixel) / 2.0;
    pixelsPerValue = values != 0.0 ? pixels / values : 0.0;
    valuesPerPixel = pixels != 0.0 ? values / pixels : 0.0;
}
