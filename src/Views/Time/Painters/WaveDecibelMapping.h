#pragma once

#include <array>

// The decibel mapping of a waveform lane: (a0, b, k, c) with a0 the floor amplitude, b the lower
// bound (0 symmetric, -1 one-sided), k the slope per natural log of the amplitude and c the offset,
// so that a level at the floor maps to b and one at the top to 1.
using WaveDecibelMapping = std::array<float, 4>;

void computeWaveDecibelMapping(WaveDecibelMapping& out, bool symmetric, float floorDb, float topDb);

// The vertical position in normalised device coordinates of a sample value v under a mapping.
float mapWaveDecibelValue(const WaveDecibelMapping& mapping, float v);
