#pragma once

#include <cstdint>
#include <vector>

// One slider as an undo snapshot keeps it: no lines, only what rebuilds them.
struct SliderSnapshotEntry {
    float frequency = 220.0f;
    float begin = 0.0f;
    float end = 0.0f;
    uint32_t labelOverrides = 0;
    int16_t numOvertones = 0;
    int16_t numUndertones = 0;
    // Full harmonic numbers: selected overtones reach far beyond what 8 bits hold.
    std::vector<int32_t> selectedHarmonics;
};
