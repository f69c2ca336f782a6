#pragma once

#include "Analysis/Fft/ComplexFFT_d.h"

#include <cstddef>
#include <memory>
#include <vector>

// Reusable scratch buffers of the window generators and the complex FFT of
// the Dolph-Chebyshev window for its last length. Not thread-safe: the
// window cache uses it under its own mutex.
class WindowWorkspace {
public:
    // Makes every pooled buffer free again (keeping its storage).
    void rewind();
    // The next free buffer of each kind, resized to n.
    std::vector<float>& floatBuffer(std::size_t n);
    std::vector<double>& doubleBuffer(std::size_t n);
    // Emptied, with room for capacity entries.
    std::vector<int>& indexBuffer(std::size_t capacity);
    // A complex FFT of length points, set up again only when the length changes.
    ComplexFFT_d& complexFFT(int length);

private:
    template <typename T> struct Pool {
        std::vector<std::unique_ptr<std::vector<T>>> buffers;
        std::size_t inUse = 0;
        std::vector<T>& next();
    };

    Pool<float> m_floats;
    Pool<double> m_doubles;
    Pool<int> m_indices;
    std::unique_ptr<ComplexFFT_d> m_fft;
    int m_fftLength = 0;
};
