#pragma once

#include "Analysis/Filters/GaussFilterBaseDotProduct.h"

#include <vector>

// A Gaussian smoother with its own work arrays: scratch for the kernel passes and the smoothed
// output. One thread at a time, like its base.
class GaussFilter : public GaussFilterBaseDotProduct {
public:
    // Smooths n values of input into output.
    void smooth(const float* input, int n) { applyGaussianSmoothing(input, n, scratch, output); }

    std::vector<float> scratch;
    std::vector<float> output;
};
