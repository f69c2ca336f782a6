#pragma once

// A time span in seconds.
struct TimeRange {
    double start = 0.0;
    double end = 0.0;
};
