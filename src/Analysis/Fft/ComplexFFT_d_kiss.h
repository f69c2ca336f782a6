#pragma once

#include "Analysis/Fft/ComplexFFT_d.h"

#include <complex>
#include <kissfft/kissfft.hh>
#include <memory>

// Complex FFT computed by kissfft. One thread at a time.
class ComplexFFT_d_kiss final : public ComplexFFT_d {
public:
    bool init(int points, bool normalize) override;
    void transform(const double* in, double* out) override;

private:
    int m_n = 0;
    bool m_normalize = false;
    std::unique_ptr<kissfft<double>> m_fft;
};
