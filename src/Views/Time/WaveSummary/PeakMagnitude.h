#pragma once

#include "Core/Frames/FrameRange.h"

class WaveViewData;

// The largest absolute sample over all channels of the summary's source in range; 0 when empty.
// Streams the range in blocks of 44100 frames.
float peakMagnitudeInRange(const WaveViewData& summary, const FrameRange& range);
