#pragma once

#include "Audio/Playback/SplitFFT_s.h"

#include <complex>
#include <vector>

// A real FFT whose bands sit half a bin up: X[k] = sum x[n] exp(-2 pi i (k + 0.5) n / N) for
// k < N / 2. The inverse gives y[n] = 2 Re(sum X[k] exp(+2 pi i (k + 0.5) n / N)), N times the
// input of the forward transform. Built on a complex FFT of N / 2 points.
// Threads: holds work buffers; one thread at a time.
class HalfBinRealFFT_s {
public:
    // N must be even with N / 2 a power of two times 1, 3 or 5.
    bool init(int size);
    int size() const { return m_size; }

    // size real samples in, size / 2 bands out.
    void forward(const float* time, std::complex<float>* bands);
    // size / 2 bands in, size real samples out.
    void inverse(const std::complex<float>* bands, float* time);

private:
    int m_size = 0;
    int m_half = 0;
    SplitFFT_s m_fft;
    // exp(-2 pi i m / N), m < N / 2.
    std::vector<std::complex<float>> m_twist;
    // -i exp(-2 pi i (k + 0.5) / N), k < N / 2.
    std::vector<std::complex<float>> m_bandTwist;
    std::vector<float> m_re;
    std::vector<float> m_im;
};
