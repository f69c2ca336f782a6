#pragma once

// The crossfade curve of half-length n, computed on the fly.
namespace Crossfade {

// Value i of the curve: 1 - 0.5 (1 - cos(2 pi i / (2n - 1))); positions past 2n - 1 continue the
// cosine.
double curveValue(int halfLength, int index);

} // namespace Crossfade

// output[i] = c(start + i) for i < count.
void fillCrossfadeCurve(int halfLength, float* output, int start, int count);
// As fillCrossfadeCurve, widened in place to interleaved stereo; output holds 2 * count floats.
void fillCrossfadeCurveStereo(int halfLength, float* output, int start, int count);
