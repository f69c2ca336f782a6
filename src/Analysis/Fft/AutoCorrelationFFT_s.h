#pragma once

#include "Analysis/Fft/AutoCorrelation.h"
#include "Analysis/Fft/FFT_s.h"

#include <memory>
#include <vector>

// Linear autocorrelation of n samples through a real FFT of 2n points
// (the block is padded with n zeros). One thread at a time.
class AutoCorrelationFFT_s final : public AutoCorrelation {
public:
    int init(int log2Size) override;
    int size() const override { return m_n; }
    float compute(const float* input, float* output) override;

private:
    int m_n = 0;
    int m_fftSize = 0;
    std::unique_ptr<FFT_s> m_fft;
    std::vector<float> m_work;     // fftSize + 2
    std::vector<float> m_spectrum; // fftSize + 2
};
