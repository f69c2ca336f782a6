/*
 * Smooths a row of values with a Gaussian kernel. init builds the weights in double precision and
 * keeps a float copy, which applyGaussianSmoothing moves along the row. Outputs far enough from
 * both ends read the input directly; those near an end read a short row in scratch where the
 * missing neighbours are mirrored.
 */
#include "Analysis/Filters/GaussFilterBaseDotProduct.h"

#include "Platform/Accelerate/VectorOps.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

float dotProduct(const float* a, const float* b, int n)
{
    return Accelerate::dotpr(a, b, static_cast<std::size_t>(n));
}

} // namespace

GaussFilterBaseDotProduct::GaussFilterBaseDotProduct(double sigma, int length)
{
    init(sigma, length);
}

void GaussFilterBaseDotProduct::init(double sigma, int length)
{
    const int defaultLength = static_cast<int>(2.0 * std::ceil(3.0 * sigma) + 1.0);
    // Setting the lowest bit makes the length odd, so the kernel has a centre: sigma 1.5 gives 2 *
    // 5 + 1 = 11, and a requested 4 becomes 5.
    const int kernelLength = (length != 0 ? length : defaultLength) | 1;
    if (sigma == m_sigma && kernelLength == m_kernelLength)
        return;
    m_sigma = sigma;
    m_kernelLength = kernelLength;
    if (sigma > 0.0 && kernelLength > 0) {
        generateGaussianKernel3(sigma, kernelLength, m_doubleKernel);
        m_floatKernel.assign(m_doubleKernel.begin(), m_doubleKernel.end());
    } else {
        m_doubleKernel.clear();
        m_floatKernel.clear();
    }
}

// input must not lie inside output, or values already smoothed would be read again as input.
bool GaussFilterBaseDotProduct::applyGaussianSmoothing(
    const float* input, int n, std::vector<float>& scratch, std::vector<float>& output) const
{
    const int k = static_cast<int>(m_floatKernel.size());
    const int h = k / 2;
    output.resize(static_cast<std::size_t>(std::max(n, 0)));
    // The mirrored edge rows copy K - 1 input values, so shorter rows stay as they are.
    if (k < 3 || n < k - 1) {
        std::copy(input, input + std::max(n, 0), output.begin());
        return true;
    }
    const float* w = m_floatKernel.data();
    const std::size_t rowLength = static_cast<std::size_t>(h + k - 1);
    if (scratch.size() < rowLength)
        scratch.resize(rowLength);
    float* row = scratch.data();

    // Left edge: x[h] ... x[1], x[0], x[1] ... x[K-2].
    for (int i = 0; i < h; ++i)
        row[i] = input[h - i];
    std::copy(input, input + (k - 1), row + h);
    // For K = 5 and h = 2 the row reads x2 x1 x0 x1 x2 x3, so the window at 0 centres on x0 and
    // the one at 1 on x1.
    for (int i = 0; i < h; ++i)
        output[i] = dotProduct(w, row + i, k);

    for (int i = h; i < n - h; ++i)
        output[i] = dotProduct(w, input + (i - h), k);

    // Right edge: x[n-K+1] ... x[n-1], x[n-2] ... x[n-1-h].
    std::copy(input + (n - k + 1), input + n, row);
    for (int i = 0; i < h; ++i)
        row[k - 1 + i] = input[n - 2 - i];
    for (int i = 0; i < h; ++i)
        output[n - h + i] = dotProduct(w, row + i, k);
    return true;
}

void generateGaussianKernel3(double sigma, int kernelLength, std::vector<double>& w)
{
    w.resize(static_cast<std::size_t>(std::max(kernelLength, 0)));
    const int c = kernelLength / 2;
    for (int i = 0; i < kernelLength; ++i) {
        // init calls this only for a sigma above 0; with sigma 0 the centre would be 0 / 0.
        const double z = (i - c) / sigma;
        w[i] = -0.5 * z * z;
    }
    Accelerate::vvexp(w.data(), w.data(), w.size());
    const double sum = std::accumulate(w.begin(), w.end(), 0.0);
    if (sum > 0.0)
        for (double& v : w)
            v /= sum;
}
