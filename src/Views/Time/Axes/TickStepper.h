#pragma once

// Tick step choice of one linear axis drawing: minor tick distance, which ticks
// are medium or labelled, the first tick and the label decimals. A plain record
// used by one painter at a time.

#include <cstdint>

struct TickStepper {
    int32_t mediumIndex = 0; // counter value of a medium tick; 100: none
    int32_t majorCount = 0;  // counter value of a labelled tick; minor steps per labelled step
    int32_t decimals = 0;
    int32_t offset = 0;      // counter value at the first minor tick
    double minorStep = 0.0;  // axis unit (seconds for time axes)
    double firstMinor = 0.0; // axis unit (seconds for time axes)
    double rangeStart = 0.0; // minutes for time axes
    double rangeWidth = 0.0; // minutes for time axes

    // 0 when x > 1, else the decimals that show x; 0 for x that is not a positive number.
    static int32_t decimalsFor(double x);

    void reset();
    void setRange(double start, double end);
    // The same after zeroing every field when zeroOthers is true.
    void setRange(double start, double end, bool zeroOthers);
    void setDecimalsFor(double x);

    // Both return false when the labels need more decimals than `decimals`,
    // which is then raised so that the caller measures the labels again.
    // spacing: pixels one label needs; length: axis length in pixels.
    bool chooseDecimalStep(int spacing, double length);
    // The range was set in minutes; steps are stored in seconds.
    bool chooseTimeStep(int spacing, double length);
};
