/*
 * Smooths a run of values with Gaussian weights that sum to 1, so a flat stretch keeps its level.
 * generateGaussianKernel builds the weights and filter applies them to each input until they are
 * rebuilt or cleared; without a kernel, filter copies its input.
 */
#pragma once

#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

// Gaussian smoothing across frequency by direct correlation with a symmetric kernel; the edges are
// mirrored without repeating the edge value. Not thread-safe: the work buffer is reused.
template <typename T>
class GaussFilterConv {
public:
    // A kernel of length values (odd), normalised to sum 1.
    void generateGaussianKernel(double sigma, std::size_t length)
    {
        m_sigma = sigma;
        m_kernel.assign(length, T(0));
        // A length of 0 leaves no kernel; for other lengths sigma must not be 0, as it divides
        // below.
        if (length == 0)
            return;
        const std::size_t h = length / 2;
        const double scale = 1.0 / (sigma * std::sqrt(2.0 * std::numbers::pi));
        for (std::size_t i = 0; i <= h; ++i) {
            const double x = (static_cast<double>(i) - static_cast<double>(h)) / sigma;
            m_kernel[i] = static_cast<T>(std::exp(static_cast<float>(-0.5 * x * x)) * scale);
        }
        // Copies the rising half past the middle: with length 5, h is 2 and values 1 and 0 go to
        // places 3 and 4.
        for (std::size_t j = 1; j <= h && h + j < length; ++j)
            m_kernel[h + j] = m_kernel[h - j];
        T sum = 0;
        for (T k : m_kernel)
            sum += k;
        if (sum > T(0)) {
            for (T& k : m_kernel)
                k /= sum;
        }
    }

    void clearKernel() { m_kernel.clear(); }

    void filter(const T* input, std::size_t n, std::vector<T>& output)
    {
        const std::size_t k = m_kernel.size();
        // The mirrors read up to input[h], so an odd kernel needs more than h values: 5 weights
        // need n of at least 3.
        if (k < 3 || 2 * n < k) {
            output.assign(input, input + n);
            return;
        }
        const std::size_t h = k / 2;
        output.resize(n);
        m_work.resize(n + 2 * h);
        // With h = 2, the input a b c d becomes c b a b c d c b, so the sums below need no edge
        // test.
        for (std::size_t i = 0; i < h; ++i)
            m_work[i] = input[h - i];
        for (std::size_t i = 0; i < n; ++i)
            m_work[h + i] = input[i];
        for (std::size_t i = 0; i < h; ++i)
            m_work[h + n + i] = input[n - 2 - i];
        for (std::size_t i = 0; i < n; ++i) {
            T sum = 0;
            for (std::size_t j = 0; j < k; ++j)
                sum += m_work[i + j] * m_kernel[j];
            output[i] = sum;
        }
    }

    double sigma() const { return m_sigma; }
    std::size_t length() const { return m_kernel.size(); }
    const std::vector<T>& kernel() const { return m_kernel; }

private:
    double m_sigma = 0.0;
    std::vector<T> m_kernel;
    std::vector<T> m_work;
};
