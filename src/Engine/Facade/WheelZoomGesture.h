#pragma once

// Successive wheel steps of one gesture zoom from the range at which the gesture began, around
// the value that was under the pointer then, so that a run of steps does not drift.
struct WheelZoomGesture {
    double startLow = 0.0;
    double startHigh = 0.0;
    double anchor = 0.0;
    double pointer = 0.0;
    double extent = 0.0;
    double accumulatedDelta = 0.0;
    // The range the last step produced; the caller writes back what it kept after clamping.
    double lastLow = 0.0;
    double lastHigh = 0.0;
    bool active = false;

    // One wheel step over [low, high]; delta 120 forward narrows by 1/1.1 around the anchor.
    void step(double low, double high, double anchorValue, double pointerPosition, double extentPixels,
        double delta, double& newLow, double& newHigh);
};
