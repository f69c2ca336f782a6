#pragma once

#include <cstdint>
#include <optional>

// A note time read from a file (seconds) as a frame for secondsPerFrame: rounded half away from
// zero and clamped to [0, INT32_MAX]. None for a time that is not finite or a frame length that
// is not a positive finite number.
std::optional<int32_t> noteTimeToFrame(double seconds, double secondsPerFrame);
