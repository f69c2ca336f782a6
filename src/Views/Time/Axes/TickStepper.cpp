/*
 * Chooses where the ticks of a linear axis fall and how many decimals its labels need. A caller
 * sets the range first, which also gives a first guess of the decimals, then calls one of the two
 * choose functions with the pixels a label takes. When that returns false, the raised decimals
 * make the labels wider, so the caller measures again and repeats the call until it returns true.
 */
#include "Views/Time/Axes/TickStepper.h"

#include <cmath>

namespace {

// Counter offset of the first major tick; 0 when the steps are not finite
// (a label wider than the axis), where the tick walk draws nothing anyway.
int32_t counterOffset(int32_t count, double firstMajor, double firstMinor, double minor)
{
    // Adding 0.5 before truncating rounds to the nearest whole step, as the quotient of two
    // computed positions is seldom exact.
    const double steps = std::trunc((firstMajor - firstMinor) / minor + 0.5);
    if (!std::isfinite(steps) || std::fabs(steps) > 1e9)
        return 0;
    // The counter then equals count on the first major tick. With minor steps of 0.1, first minor
    // 0.3, first major 0.5 and count 5, two steps lie between, so the offset is 3.
    return count - int32_t(steps);
}

} // namespace

int32_t TickStepper::decimalsFor(double x)
{
    if (x > 1.0)
        return 0;
    // For 0.05, -log10 is about 1.3, which gives 2 decimals; 0.5 gives 1.
    const double d = std::ceil(-std::log10(x));
    // Zero, negative and NaN widths have no meaningful decimals.
    if (!std::isfinite(d) || d < 0.0)
        return 0;
    return d > 1000.0 ? 1000 : int32_t(d);
}

void TickStepper::reset()
{
    *this = TickStepper();
}

void TickStepper::setRange(double start, double end)
{
    rangeStart = start;
    rangeWidth = end - start;
    decimals = decimalsFor(rangeWidth);
}

void TickStepper::setRange(double start, double end, bool zeroOthers)
{
    // Zeroing has to come first, because it would wipe the new range as well.
    if (zeroOthers)
        reset();
    setRange(start, end);
}

void TickStepper::setDecimalsFor(double x)
{
    decimals = decimalsFor(x);
}

bool TickStepper::chooseDecimalStep(int spacing, double length)
{
    // The number of labels that fit; raw is then the smallest step that keeps them apart.
    const double n = std::floor(length / spacing);
    const double raw = rangeWidth / n;
    const int32_t needed = decimalsFor(raw);
    if (decimals < needed) {
        decimals = needed;
        return false;
    }
    // The next power of ten at or above raw. A raw step of 0.125 gives p = 1 and minor ticks every
    // 0.1; half of it, 0.5, still exceeds raw, so labels stand every 0.5 once one decimal is
    // allowed.
    const double p = std::pow(10.0, std::ceil(std::log10(raw)));
    minorStep = p * 0.1;
    const double half = p * 0.5;
    mediumIndex = 5;
    majorCount = 10;
    double major = p;
    if (half > raw && decimalsFor(half) <= decimals) {
        major = half;
        mediumIndex = 100;
        majorCount = 5;
    }
    decimals = decimalsFor(major);
    firstMinor = minorStep * std::ceil(rangeStart / minorStep);
    double firstMajor = major * std::ceil(rangeStart / major);
    // Rounding in the two products can put the major tick before the first minor one.
    if (firstMajor < firstMinor)
        firstMajor += major;
    offset = counterOffset(majorCount, firstMajor, firstMinor, minorStep);
    return true;
}

bool TickStepper::chooseTimeStep(int spacing, double length)
{
    const double n = std::floor(length / spacing);
    const double raw = rangeWidth / n;
    mediumIndex = 5;
    majorCount = 10;
    int32_t count = 10;
    const double p = std::pow(10.0, std::ceil(std::log10(raw)));
    // Below one minute p is divided by 6 so that ticks fall on decimal seconds: p = 0.1 minute
    // gives minor ticks of 1 second and, with count 10, labels every 10 seconds.
    double minor = p < 1.0 ? p / 6.0 : p * 0.1;
    const double half = p * 0.5;
    double major = p;
    if (half > raw) {
        mediumIndex = 100;
        majorCount = 5;
        count = 5;
        major = half;
    }
    if (major == 0.5 && minor == 0.1 && half > raw) {
        // 30-second labels with 10-second minor ticks.
        majorCount = 3;
        count = 3;
        minor = 1.0 / 6.0;
    } else if (major == 1.0 && minor == 0.1) {
        // One-minute labels, 10-second minor ticks, a medium tick at 30 seconds.
        mediumIndex = 3;
        majorCount = 6;
        count = 6;
        minor = 1.0 / 6.0;
    }
    // Recomputed from the minor step, since dividing by 6 or the special cases above changed the
    // distance between labels.
    major = minor * count;
    const int32_t newDecimals = decimalsFor(major * 60.0);
    const double firstMinorMinutes = minor * std::ceil(rangeStart / minor);
    const double firstMajor = major * std::ceil(rangeStart / major);
    offset = counterOffset(count, firstMajor, firstMinorMinutes, minor);
    const int32_t oldDecimals = decimals;
    decimals = newDecimals;
    minorStep = minor * 60.0;
    firstMinor = firstMinorMinutes * 60.0;
    // The steps are stored even when this is false, but they were chosen for labels measured with
    // too few decimals.
    return oldDecimals >= newDecimals;
}
