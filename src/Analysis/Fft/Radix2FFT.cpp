/*
 * Computes real transforms with a full-length complex FFT, relying on the symmetry X[n-k] =
 * conj(X[k]) of a real signal's spectrum. forwardReal keeps only the lower half, and inverseReal
 * rebuilds the upper half before transforming back. Both fill m_complexIn, call transform and read
 * m_complexOut, so these buffers carry nothing from one call to the next. m_valid guards both
 * entry points.
 */
#include "Analysis/Fft/Radix2FFT.h"

#include "Platform/Accelerate/VectorOps.h"

#include <bit>
#include <cmath>

Radix2FFT::Radix2FFT(std::size_t n)
{
    init(n);
    m_complexIn.resize(n);
    m_complexOut.resize(n);
}

void Radix2FFT::init(std::size_t n)
{
    // The size is stored even when it is refused, so size() alone does not show that the object
    // can transform; isValid() does.
    m_n = n;
    m_setup.reset();
    m_valid = false;
    // Only powers of two fit the transform; any other size would run past the buffers.
    if (n < 2 || !std::has_single_bit(n))
        return;
    m_re.resize(n);
    m_im.resize(n);
    m_complexIn.resize(n);
    m_complexOut.resize(n);
    m_log2n = static_cast<int>(std::lround(std::log2(static_cast<double>(n))));
    m_setup = Accelerate::Radix2Setup::create(m_log2n);
    m_valid = m_setup != nullptr;
}

// Expects m_valid to have been checked, as it uses m_setup directly. The FFT works in place on the
// split arrays m_re and m_im, and m_complexIn keeps its values.
void Radix2FFT::transform(Accelerate::DftDirection direction)
{
    Accelerate::SplitComplex<float> split { m_re.data(), m_im.data() };
    Accelerate::ctoz(reinterpret_cast<const float*>(m_complexIn.data()), split, m_n);
    m_setup->fftZip(split, m_log2n, direction);
    Accelerate::ztoc<float>({ split.realp, split.imagp }, reinterpret_cast<float*>(m_complexOut.data()), m_n);
}

void Radix2FFT::forwardReal(const float* in, std::complex<float>* out)
{
    if (!m_valid)
        return;
    for (std::size_t i = 0; i < m_n; ++i)
        m_complexIn[i] = { in[i], 0.0f };
    transform(Accelerate::DftDirection::Forward);
    const std::size_t half = m_n / 2;
    for (std::size_t k = 0; k < half; ++k)
        out[k] = m_complexOut[k];
    // X[0] and X[n/2] are real for real input, so they share one element. For n = 8, out[0] holds
    // X[0] and X[4], and out[1] to out[3] hold X[1] to X[3].
    out[0] = { m_complexOut[0].real(), m_complexOut[half].real() };
}

void Radix2FFT::inverseReal(const std::complex<float>* in, float* out)
{
    if (!m_valid)
        return;
    const std::size_t half = m_n / 2;
    m_complexIn[0] = { in[0].real(), 0.0f };
    m_complexIn[half] = { in[0].imag(), 0.0f };
    for (std::size_t k = 1; k < half; ++k) {
        m_complexIn[k] = in[k];
        // Mirrors the conjugate into the upper half, for n = 8 element 3 into element 5. This
        // symmetry makes the result real apart from rounding, so the imaginary parts can be
        // dropped below.
        m_complexIn[m_n - k] = std::conj(in[k]);
    }
    transform(Accelerate::DftDirection::Inverse);
    for (std::size_t i = 0; i < m_n; ++i)
        out[i] = m_complexOut[i].real();
}
