#pragma once

// Transform sizes of the real FFTs.
namespace FFTSize {

constexpr int kLargestPoints = 1 << 30;

// 2^ceil(log2(points)) for 1 <= points <= 2^30, else 0.
int roundUpToPowerOfTwo(int points);

} // namespace FFTSize
