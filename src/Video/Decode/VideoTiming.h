#pragma once

// Conversions between seconds and frame indexes of a video stream.

#include <cstdint>

namespace VideoTiming {

// round(t x frameRate), halves away from zero.
int frameIndexAt(double seconds, double frameRate);
// max(ceil(t x frameRate - 1e-6), 0); 0 when the frame rate is not positive.
int firstFrameIndexAtOrAfter(double seconds, double frameRate);
// max(ceil(duration x frameRate), 1) - 1; -1 when either is not positive.
int lastFrameIndex(double duration, double frameRate);
// Presentation time of a frame: best-effort timestamp, else pts, times the time
// base; 0 when both are unset (INT64_MIN).
double presentationTime(int64_t bestEffort, int64_t pts, double timeBase);

// Slack for comparing a frame's time against a target computed from an index.
constexpr double kTimeEpsilon = 1e-6;

} // namespace VideoTiming
