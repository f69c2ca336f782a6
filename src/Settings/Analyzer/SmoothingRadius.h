#pragma once

namespace Options {

// The radius over which the smoothed curves are averaged across frequency: a fixed width in Hz,
// or a percentage of the pitch while the analysis settings ask for a relative radius. A plain
// value; any thread.
struct SmoothingRadius {
    bool relative = false;
    double percentOfPitch = 100.0;
    double hz = 100.0;

    // The radius in Hz at a pitch; a relative radius without a pitch (0 or less) takes the fixed one.
    double hzAt(double pitch) const { return relative && pitch > 0.0 ? pitch * percentOfPitch / 100.0 : hz; }

    bool operator==(const SmoothingRadius&) const = default;
};

} // namespace Options
