#pragma once

#include "Analysis/Fft/ComplexFFT_d.h"
#include "Platform/Accelerate/ComplexDft.h"

#include <complex>
#include <kissfft/kissfft.hh>
#include <memory>
#include <vector>

// Complex FFT on the platform DFT; sizes the platform cannot set up fall back
// to kissfft without a message. One thread at a time.
class ComplexFFT_d_Accelerate final : public ComplexFFT_d {
public:
    bool init(int points, bool normalize) override;
    void transform(const double* in, double* out) override;

    bool usesFallback() const { return m_usesFallback; }

private:
    int m_n = 0;
    bool m_normalize = false;
    bool m_usesFallback = false;
    std::unique_ptr<Accelerate::ComplexDft<double>> m_setup;
    std::vector<double> m_input;  // 2N: split real parts, then imaginary parts
    std::vector<double> m_output; // 2N, the same
    std::unique_ptr<kissfft<double>> m_fallback;
};
