#pragma once

// What a frequency axis keeps across the wheel events of one zoom gesture.
struct LinLogWheelZoomState {
    double startMinimum = 0.0;
    double startMaximum = 0.0;
    double pivot = 0.0;
    double key = 0.0;
    double pixelLength = 0.0;
    double accumulatedDelta = 0.0;
    double currentMinimum = 0.0;
    double currentMaximum = 0.0;
    bool active = false;
};
