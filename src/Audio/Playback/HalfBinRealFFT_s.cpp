/*
 * Packs even and odd samples as the real and imaginary parts of N / 2 complex values, turns them
 * by half a bin, runs the complex FFT and then separates the two spectra with the help of the
 * mirrored band. The inverse takes the same steps backwards. init must have succeeded first,
 * because it sizes the tables and work buffers that both directions use.
 */
#include "Audio/Playback/HalfBinRealFFT_s.h"

#include <cmath>
#include <numbers>

bool HalfBinRealFFT_s::init(int size)
{
    if (size < 2 || size % 2 != 0 || !m_fft.init(size / 2))
        return false;
    m_size = size;
    m_half = size / 2;
    m_twist.resize(static_cast<size_t>(m_half));
    m_bandTwist.resize(static_cast<size_t>(m_half));
    const float step = -2.0f * std::numbers::pi_v<float> / static_cast<float>(size);
    for (int m = 0; m < m_half; ++m) {
        const float angle = step * static_cast<float>(m);
        m_twist[static_cast<size_t>(m)] = { std::cos(angle), std::sin(angle) };
        const float bandAngle = step * (static_cast<float>(m) + 0.5f);
        // The factor -i cancels the i that the odd samples carry from being packed as imaginary
        // parts.
        m_bandTwist[static_cast<size_t>(m)] = std::complex<float>(0.0f, -1.0f)
            * std::complex<float>(std::cos(bandAngle), std::sin(bandAngle));
    }
    m_re.assign(static_cast<size_t>(m_half), 0.0f);
    m_im.assign(static_cast<size_t>(m_half), 0.0f);
    return true;
}

void HalfBinRealFFT_s::forward(const float* time, std::complex<float>* bands)
{
    for (int m = 0; m < m_half; ++m) {
        const std::complex<float> z
            = std::complex<float>(time[2 * m], time[2 * m + 1]) * m_twist[static_cast<size_t>(m)];
        m_re[static_cast<size_t>(m)] = z.real();
        m_im[static_cast<size_t>(m)] = z.imag();
    }
    m_fft.forward(m_re.data(), m_im.data());
    for (int k = 0; k < m_half; ++k) {
        const std::complex<float> z(m_re[static_cast<size_t>(k)], m_im[static_cast<size_t>(k)]);
        // The half-bin offset mirrors band k onto N / 2 - 1 - k: with N = 8, band 0 pairs with 3
        // and 1 with 2, so no band needs the special case of bin 0 in a plain real FFT.
        const auto j = static_cast<size_t>(m_half - 1 - k);
        const std::complex<float> mirror(m_re[j], -m_im[j]);
        // Half the sum is the spectrum of the even samples, half the difference is i times that of
        // the odd ones.
        bands[k] = 0.5f * (z + mirror) + m_bandTwist[static_cast<size_t>(k)] * (0.5f * (z - mirror));
    }
}

void HalfBinRealFFT_s::inverse(const std::complex<float>* bands, float* time)
{
    for (int k = 0; k < m_half; ++k) {
        const std::complex<float> x = bands[k];
        const std::complex<float> mirror = std::conj(bands[m_half - 1 - k]);
        // Without the 0.5 of forward this yields twice the packed spectrum, one part of the
        // overall factor N.
        const std::complex<float> z
            = (x + mirror) + std::conj(m_bandTwist[static_cast<size_t>(k)]) * (x - mirror);
        m_re[static_cast<size_t>(k)] = z.real();
        m_im[static_cast<size_t>(k)] = z.imag();
    }
    m_fft.inverse(m_re.data(), m_im.data());
    for (int m = 0; m < m_half; ++m) {
        const std::complex<float> z
            = std::complex<float>(m_re[static_cast<size_t>(m)], m_im[static_cast<size_t>(m)])
            * std::conj(m_twist[static_cast<size_t>(m)]);
        time[2 * m] = z.real();
        time[2 * m + 1] = z.imag();
    }
}
