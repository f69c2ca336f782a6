#pragma once

#include <cstdint>

// The request record of a frequency view, as the update threads see it: what changed and how much
// work an update needs. A plain value; the update threads only touch it under their own mutex.
class FreqViewModelInput {
public:
    // Update levels: lower means more work; below 1 the frequency axis changed too.
    static constexpr int32_t kNothingPending = 8;

    FreqViewModelInput() = default;
    FreqViewModelInput(const FreqViewModelInput&) = default;

    // Merges a newer request into this one: takes its geometry, ORs the change flags and keeps
    // the lower update level.
    FreqViewModelInput& operator=(const FreqViewModelInput& newer);

    // Nothing pending: level 8, change flags cleared.
    void setClean();

    int32_t updateLevel = kNothingPending;
    int32_t framesPerPixel = 1;
    // Pixel columns [firstChangedColumn, endChangedColumn) that the model's update filled in.
    int32_t firstChangedColumn = 0;
    int32_t endChangedColumn = 0;
    double secondsPerFrame = 0.0;
    double visibleStartSeconds = 0.0;
    double visibleEndSeconds = 0.0;
    bool rangeChanged = false;
    bool settingsChanged = false;
};
