/*
 * Wraps kissfft for any N >= 1: init builds a plan for exactly that size, and transform runs it on
 * the interleaved pairs and then scales by 1/N if asked. A failed init leaves m_fft null, which
 * transform takes as the sign to leave out unchanged.
 */
#include "Analysis/Fft/ComplexFFT_d_kiss.h"

#include "Platform/Accelerate/VectorOps.h"

bool ComplexFFT_d_kiss::init(int points, bool normalize)
{
    m_normalize = normalize;
    m_fft.reset();
    m_n = points > 0 ? points : 0;
    if (m_n == 0)
        return false;
    m_fft = std::make_unique<kissfft<double>>(static_cast<std::size_t>(m_n), false);
    return true;
}

void ComplexFFT_d_kiss::transform(const double* in, double* out)
{
    if (!in || !out || !m_fft)
        return;
    m_fft->transform(reinterpret_cast<const std::complex<double>*>(in),
                     reinterpret_cast<std::complex<double>*>(out));
    // Both parts of a pair are scaled, hence 2N doubles.
    if (m_normalize)
        Accelerate::vsmul(out, 1.0 / m_n, out, 2 * static_cast<std::size_t>(m_n));
}
