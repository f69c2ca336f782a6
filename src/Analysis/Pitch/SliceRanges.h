#pragma once

#include "Core/Frames/FrameRange.h"

#include <cstdint>

// The slices whose analysis windows (windowSize frames ending at hop * slice) touch frames
// [start, end): first = ceil(start * slicesPerFrame), plus 1 when hop * first equals start;
// end = ceil((windowSize + end) * slicesPerFrame).
FrameRange slicesForFrames(int32_t windowSize, int32_t hop, double slicesPerFrame, const FrameRange& frames);
