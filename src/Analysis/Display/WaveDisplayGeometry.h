#pragma once

// The display geometry of a wave output (five values whose meaning belongs to the wave view).
struct WaveDisplayGeometry {
    double values[5] = { 1.0, 0.5, 1.0, 1.0, 0.5 };
    friend bool operator==(const WaveDisplayGeometry&, const WaveDisplayGeometry&) = default;
};
