/*
 * Computes each zoomed range from the gesture's starting range and summed wheel delta, not from
 * the previous result.
 */
#include "Engine/Facade/WheelZoomGesture.h"

#include <algorithm>
#include <cmath>

namespace {

bool nearlyEqual(double a, double b)
{
    // The tolerance is relative for large values and never falls below 1e-9.
    return std::abs(a - b) <= 1e-9 * std::max({ 1.0, std::abs(a), std::abs(b) });
}

} // namespace

void WheelZoomGesture::step(double low, double high, double anchorValue, double pointerPosition,
    double extentPixels, double delta, double& newLow, double& newHigh)
{
    // A moved pointer, a resized view or a range changed elsewhere begins a new gesture.
    const bool continues = active && nearlyEqual(pointerPosition, pointer)
        && nearlyEqual(extentPixels, extent) && nearlyEqual(low, lastLow) && nearlyEqual(high, lastHigh);
    if (continues) {
        accumulatedDelta += delta;
    } else {
        startLow = low;
        startHigh = high;
        anchor = anchorValue;
        pointer = pointerPosition;
        extent = extentPixels;
        lastLow = low;
        lastHigh = high;
        active = true;
        accumulatedDelta = delta;
    }
    // Two steps of 120 give 1.1^-2, about 0.826: 0..100 around 25 becomes about 4.3..87.
    const double factor = std::pow(1.1, accumulatedDelta / -120.0);
    newLow = anchor - (anchor - startLow) * factor;
    newHigh = anchor + (startHigh - anchor) * factor;
    lastLow = newLow;
    lastHigh = newHigh;
}
