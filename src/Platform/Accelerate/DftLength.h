#pragma once

namespace Accelerate {

// The lengths the platform DFT set-ups accept: f * 2^n with f in {1, 3, 5, 15}
// and n at least minimumPowerOfTwo.
bool isSupportedDftLength(int length, int minimumPowerOfTwo);

} // namespace Accelerate
