#pragma once

#include <vector>

// Smooths a row of values (typically a power spectrum over its bins) with a normalised Gaussian
// kernel, one dot product per output value, the ends of the row mirrored so that the output keeps
// the input's length. Not thread-safe: one object per thread; the caller owns every vector passed in.
class GaussFilterBaseDotProduct {
public:
    GaussFilterBaseDotProduct() = default;
    GaussFilterBaseDotProduct(double sigma, int length);
    virtual ~GaussFilterBaseDotProduct() = default;

    // length 0 asks for 2 * ceil(3 sigma) + 1; an even length becomes the next odd one.
    // A sigma of 0 or less empties the kernel (smoothing then copies).
    void init(double sigma, int length);

    // Smooths n values of input into output (resized to n). The scratch vector only grows.
    // Rows too short for the kernel (n < K - 1) and kernels shorter than 3 are copied unchanged.
    bool applyGaussianSmoothing(
        const float* input, int n, std::vector<float>& scratch, std::vector<float>& output) const;

    double sigma() const { return m_sigma; }
    int kernelLength() const { return m_kernelLength; }
    const std::vector<double>& doubleKernel() const { return m_doubleKernel; }
    const std::vector<float>& floatKernel() const { return m_floatKernel; }

private:
    double m_sigma = 0.0;
    int m_kernelLength = 0;
    std::vector<double> m_doubleKernel;
    std::vector<float> m_floatKernel;
};

// Fills w with K weights exp(-0.5 ((i - K/2) / sigma)^2), normalised to sum 1.
void generateGaussianKernel3(double sigma, int kernelLength, std::vector<double>& w);
