#pragma once

#include "Analysis/Fft/FFT_s.h"
#include "Platform/Accelerate/RealDft.h"

#include <memory>
#include <vector>

// Single-precision real FFT with the unpacked spectrum of N + 2 values:
// Re X[k], Im X[k] for k = 0 .. N/2 (imaginary parts of DC and Nyquist 0).
// The caller's spectrum buffers hold N + 2 values. The platform's
// interleaved DFT refuses 16384 points and more; such a size is logged and
// the transforms then leave their output unchanged. One thread at a time.
class FFT_s_Accelerate2 final : public FFT_s {
public:
    bool init(int points, Direction direction, bool normalize) override;
    void forward(const float* in, float* out) override;
    void inverse(const float* in, float* out) override;
    void squaredMagnitudes(const float* in, float* out) override;

private:
    int m_n = 0;
    bool m_normalize = false;
    std::unique_ptr<Accelerate::RealDft<float>> m_forward;
    std::unique_ptr<Accelerate::RealDft<float>> m_inverse;
    std::vector<float> m_work; // N + 2
};
