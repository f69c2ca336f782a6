#include "Guides/Sliders/Geometry/SliderMetrics.h"

#include <cmath>

int roundHalfAway(double value)
{
    return static_cast<int>(std::lround(value));
}

SliderMetrics& SliderMetrics::instance()
{
    static SliderMetrics metrics;
    return metrics;
}

void SliderMetrics::ensure()
{
    if (!computed)
        instance().recomputeScaledSizes(CDPI::uiScaleFactor);
}

void SliderMetrics::recomputeScaledSizes(double s)
{
    hitTolerance = 3.5 * s;
    handleAtlasSize = roundHalfAway(15.0 * s) | 1;
    handleGap = roundHalfAway(15.0 * s);
    sizerOffset = roundHalfAway(38.0 * s);
    labelInset = roundHalfAway(8.0 * s);
    computed = true;
}
