/*
 * Computes the shared slider sizes from a scale factor, once through ensure or again at each
 * direct call of compute, and passes the grab sizes to NoteSliderMetrics.
 */
#include "Guides/Sliders/Geometry/SliderMetrics.h"

#include "Analysis/Display/NoteSliderMetrics.h"
#include "Guides/Sliders/Model/SliderLine.h"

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
        compute(CDPI::uiScaleFactor);
}

void SliderMetrics::compute(double s)
{
    hitTolerance = 3.5 * s;
    // Setting the lowest bit makes the size odd: scale 2 gives 30 and then 31, while scale 1 stays
    // at 15.
    handleAtlasSize = roundHalfAway(15.0 * s) | 1;
    handleGap = roundHalfAway(15.0 * s);
    sizerOffset = roundHalfAway(38.0 * s);
    labelInset = roundHalfAway(8.0 * s);
    // The filter bands grab as the sliders do.
    NoteSliderMetrics::sliderGrabDistance = hitTolerance;
    NoteSliderMetrics::sliderHandleSize = handleAtlasSize;
    computed = true;
}

void SliderMetrics::updateMetrics()
{
    SliderLine::updateMetrics();
}
