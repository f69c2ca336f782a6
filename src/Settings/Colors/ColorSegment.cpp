#include "Settings/Colors/ColorSegment.h"

#include "Settings/Colors/ColorWords.h"

#include <cmath>
#include <numbers>

ColorSegment::ColorSegment(double x0_, double x1_, const float startRgb[3], const float endRgb[3])
    : x0(x0_)
    , inverseWidth(1.0 / (x1_ - x0_))
    , x1(x1_)
    , red { startRgb[0], endRgb[0] - startRgb[0], endRgb[0] }
    , green { startRgb[1], endRgb[1] - startRgb[1], endRgb[1] }
    , blue { startRgb[2], endRgb[2] - startRgb[2], endRgb[2] }
{
}

namespace {

double channel(const float c[3], double t, uint32_t interpolation)
{
    switch (interpolation) {
    case ColorSegment::None:
        return t < 0.5 ? c[0] : c[2];
    case ColorSegment::Smooth: {
        // In single precision, as the segment's values are: the midpoint then
        // rounds up like the linear blend does.
        const float w = (1.0f - std::cos(std::numbers::pi_v<float> * float(t))) / 2.0f;
        return c[0] * (1.0 - w) + c[2] * w;
    }
    default:
        return c[0] + c[1] * t;
    }
}

} // namespace

uint32_t ColorSegment::evaluate(double x, uint32_t interpolation) const
{
    // 0 * inf would give NaN at the start of an empty segment.
    const double t = std::isfinite(inverseWidth) ? (x - x0) * inverseWidth : (x < x0 ? 0.0 : 1.0);
    return channelToByte(channel(red, t, interpolation))
        | channelToByte(channel(green, t, interpolation)) << 8
        | channelToByte(channel(blue, t, interpolation)) << 16;
}
