/*
 * Computes the autocorrelation as the inverse FFT of the block's power spectrum. init must succeed
 * first; after a size out of range, compute returns 0 and leaves the output untouched.
 */
#include "Analysis/Fft/AutoCorrelationFFT_s.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr int kLargestLog2Size = 30;
}

int AutoCorrelationFFT_s::init(int log2Size)
{
    m_fft.reset();
    if (log2Size < 1 || log2Size > kLargestLog2Size) {
        m_n = m_fftSize = 0;
        m_work.clear();
        m_spectrum.clear();
        return 0;
    }
    m_fftSize = static_cast<int>(std::pow(2.0, log2Size));
    m_n = m_fftSize / 2;
    m_work.assign(static_cast<std::size_t>(m_fftSize) + 2, 0.0f);
    m_spectrum.assign(static_cast<std::size_t>(m_fftSize) + 2, 0.0f);
    m_fft = FFT_s::create(m_fftSize, FFT_s::kDefault, FFT_s::kBoth, false);
    return size();
}

float AutoCorrelationFFT_s::compute(const float* input, float* output)
{
    if (!m_fft)
        return 0.0f;
    std::copy(input, input + m_n, m_work.begin());
    // The zero half keeps the block's end from wrapping round onto its start. For 1, 2, 3, 4 the
    // result is 30, 20, 11, 4.
    std::fill(m_work.begin() + m_n, m_work.begin() + m_fftSize, 0.0f);
    m_fft->forward(m_work.data(), m_spectrum.data());
    // Packed pairs: pair 0 holds (DC, Nyquist), both real; their squares stay in place.
    for (int i = 0; i < m_n; ++i) {
        const float re = m_spectrum[2 * i];
        const float im = m_spectrum[2 * i + 1];
        if (i == 0) {
            m_spectrum[0] = re * re;
            m_spectrum[1] = im * im;
        } else {
            m_spectrum[2 * i] = re * re + im * im;
            m_spectrum[2 * i + 1] = 0.0f;
        }
    }
    m_fft->inverse(m_spectrum.data(), m_work.data());
    // Undoes the gain of fftSize that the forward and inverse transforms have together.
    const float scale = 1.0f / static_cast<float>(m_fftSize);
    for (int i = 0; i < m_n; ++i)
        output[i] = m_work[i] * scale;
    return m_work[0] * scale;
}
