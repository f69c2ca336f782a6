#pragma once

#include "Platform/Accelerate/Radix2Setup.h"

#include <complex>
#include <cstddef>
#include <memory>
#include <vector>

// Real FFT of n = 2^k points (n >= 2) on the platform's radix-2 complex FFT.
// Spectrum: n/2 complex values, element k = X[k] for k = 1 .. n/2 - 1 and
// element 0 = (Re X[0], Re X[n/2]); both directions unscaled, so
// inverseReal(forwardReal(x)) = n x. Other sizes leave the object not valid,
// and its transforms then leave their output unchanged. One thread at a time.
class Radix2FFT {
public:
    explicit Radix2FFT(std::size_t n);

    void init(std::size_t n);
    bool isValid() const { return m_valid; }
    std::size_t size() const { return m_n; }

    void forwardReal(const float* in, std::complex<float>* out);
    void inverseReal(const std::complex<float>* in, float* out);

private:
    void transform(Accelerate::DftDirection direction);

    std::size_t m_n = 0;
    bool m_valid = false;
    std::unique_ptr<Accelerate::Radix2Setup> m_setup;
    int m_log2n = 0;
    std::vector<float> m_re;
    std::vector<float> m_im;
    std::vector<std::complex<float>> m_complexIn;
    std::vector<std::complex<float>> m_complexOut;
};
