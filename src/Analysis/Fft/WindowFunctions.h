#pragma once

#include "Analysis/Fft/WindowWorkspace.h"

#include <vector>

// Generators of the analysis windows, w[n] for n = 0 .. N - 1 with N the
// buffer's length; all windows are symmetric. Types as Options::WindowFunction
// numbers them; any other type gives the rectangle, and a window of one
// sample is 1. Not thread-safe: each call uses the workspace it is given.
namespace WindowFunctions {

void generateWindowFunction(WindowWorkspace& workspace, int type, std::vector<float>& buffer);
// w = a0 - a1 cos(x) + a2 cos(2x) - a3 cos(3x), x = 2 pi n / (N - 1)
void cosineSumWindow(WindowWorkspace& workspace, std::vector<float>& buffer, double a0, double a1, double a2,
                     double a3);
void dolphChebyshevWindow(WindowWorkspace& workspace, std::vector<float>& buffer, double attenuationDb);
// The Hann window times exp(-alpha |n - c| / c), c = (N - 1) / 2.
void hannPoissonWindow(WindowWorkspace& workspace, std::vector<float>& buffer, float alpha);
// exp(-(n - c)^2 / (2 s^2)), c = (N - 1) / 2, s = p c.
void gaussianWindow(WindowWorkspace& workspace, std::vector<float>& buffer, float p);

} // namespace WindowFunctions
