#pragma once

#include "Core/Frames/FrameRange.h"

#include <cstdint>

// How a frame range of a view maps onto the slices of a pitch track, for drawing the pitch curve:
// the slices to draw and an affine map of the fractional slice span onto [-1, 1] around its centre,
// with the same span in seconds. The pitch cache fills it (PitchCache::sliceMapping).
struct SliceMapping {
    FrameRange frames;
    // The track's slice count when filled; -1 before the first fill.
    int32_t sliceCount = -1;
    // Slices to advance per drawn point.
    int32_t sliceStep = 1;
    // Slices [firstSlice, endSlice) to draw.
    int32_t firstSlice = 0;
    int32_t endSlice = 0;
    // Fractional slice positions of the range's ends: span and centre.
    double sliceSpan = 0.0;
    double sliceCentre = 0.0;
    double sliceToUnit = 0.0;
    double unitToSlice = 0.0;
    double unitOffset = 0.0;
    double startSeconds = 0.0;
    double endSeconds = 0.0;
    double secondsPerSliceUnit = 0.0;
    double slicesPerSecondUnit = 0.0;
    // The slice span and centre again, beside the time map that uses them.
    double timeSliceSpan = 0.0;
    double timeSliceCentre = 0.0;
    double centreSeconds = 0.0;
    // The vibrato cycle just before the first drawn slice.
    int32_t firstCycle = 0;
};
