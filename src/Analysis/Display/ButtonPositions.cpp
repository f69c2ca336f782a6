/*
 * Computes the spans of a band's controls and the ends of its slider from the view's size, then
 * converts between strengths and slider pixels. init has to run first, because both conversions
 * read the slider start and the axis it sets. Where the controls leave too little room, init ends
 * with both slider ends at 0.
 */
#include "Analysis/Display/ButtonPositions.h"

#include "Analysis/Filters/FilterHandles.h"
#include "Analysis/Filters/FrequencyFilterMetrics.h"
#include "Analysis/Display/NoteSliderMetrics.h"
#include "Core/Ui/CDPI.h"

#include <algorithm>
#include <cmath>

namespace {

int rnd(double value)
{
    return static_cast<int>(std::lround(value));
}

} // namespace

ButtonPositions::ButtonPositions()
    : sliderAxis(1.0)
{
}

void ButtonPositions::init(int sizeAcross, int orientation, int controlSize)
{
    const double length = sizeAcross;
    const double c = controlSize != 0 ? controlSize : NoteSliderMetrics::sliderHandleSize;
    const double q = c / 4.0;
    const double reach = FrequencyFilterMetrics::instance().gripReach();
    const int longest = static_cast<int>(std::floor(160.0 * CDPI::uiScaleFactor));

    d.fill(0.0);
    d[0] = q;
    d[1] = length - q;
    d[2] = 2 * q;
    d[3] = d[4] = 2 * q + c;
    d[5] = 2 * q + 2 * c;
    sliderStart = 0;
    sliderEnd = 0;
    // A fresh axis drops the inversion and range that an earlier call may have set.
    sliderAxis = LinLogConverter(1.0);

    if (orientation == 1) {
        d[13] = length - 2 * q;
        d[12] = d[13] - c;
        d[11] = d[12] - 0.618 * c;
        d[10] = d[11] - c;
        d[9] = d[10];
        d[8] = d[9] - c;
        d[6] = d[8];
        // This span covers the two adjoining ones at d[8] and d[10]: with length 400 and c 16 it
        // runs from 334.112 to 366.112.
        d[7] = d[8] + 2 * c;
        const double room = d[6] - d[5];
        if (room >= 2 * reach) {
            const double g = room / 8.0;
            sliderStart = rnd(d[5] + g);
            // The slider also ends before the middle of the view. With length 400, c 16 and a UI
            // scale of 1, g is 36.764 and the start 77, so the length is 70 and the end 147. A
            // negative length is dropped by the check below.
            sliderEnd = sliderStart + rnd(std::min(sizeAcross / 2 - c - sliderStart - g, double(longest)));
        }
    } else {
        d[12] = 2 * q;
        d[13] = 2 * q + c;
        d[10] = d[13] + 0.618 * c;
        d[11] = d[10] + c;
        d[8] = d[11];
        d[9] = d[8] + c;
        d[7] = length - d[10];
        d[6] = d[7] - 2 * c;
        const double room = d[6] - length / 2.0 - 1.6 * c;
        if (room >= 2 * reach) {
            const double g = room / 8.0;
            sliderStart = rnd(length / 2.0 + 1.6 * c + g);
            sliderEnd = sliderStart + rnd(std::min(d[6] - sliderStart - g, double(longest)));
            // Larger strengths nearer the start of the slider.
            sliderAxis.setInverted(true);
        }
    }

    if (sliderEnd > sliderStart) {
        sliderAxis.setPixelSize(sliderEnd - sliderStart);
        // Strength 0 lies at value 1, and the top value 301 is a strength of about 18.35.
        sliderAxis.setRange(false, 1.0, 301.0);
    } else {
        sliderStart = 0;
        sliderEnd = 0;
    }
    strengthOnePixel = sliderStart + FilterHandles::roundedAxisPixel(sliderAxis, kStrengthOneValue);
}

double ButtonPositions::getStrengthScreenPos(double strength) const
{
    return sliderStart + FilterHandles::roundedAxisPixel(sliderAxis, 1.0 + kStrengthScale * strength);
}

double ButtonPositions::getStrengthValue(double pixel) const
{
    double q = pixel - sliderStart;
    // An inverted axis needs the offset mirrored before the lookup: with 82 pixels and a first
    // pixel of 0, offset 10 becomes 71.
    if (sliderAxis.isInverted())
        q = sliderAxis.firstPixel() + sliderAxis.pixelLength() - 1.0 - q;
    const double value = sliderAxis.pixelToFrequency(q);
    return (value - 1.0) / kStrengthScale;
}
