/*
 * Converts between the platform's packed spectrum and the unpacked one of N + 2 values. The
 * platform keeps the real Nyquist term in element 1, where the unpacked layout has the imaginary
 * part of DC, so forward moves it out and inverse moves it back. Which transforms work depends on
 * the direction given to init, since a direction without a set-up does nothing. inverse and
 * squaredMagnitudes share m_work, so neither may rely on its contents between calls.
 */
#include "Analysis/Fft/FFT_s_Accelerate2.h"

#include "Analysis/Fft/FFTSize.h"
#include "Core/Log/Logger.h"
#include "Platform/Accelerate/VectorOps.h"

#include <algorithm>

bool FFT_s_Accelerate2::init(int points, Direction direction, bool normalize)
{
    m_forward.reset();
    m_inverse.reset();
    m_normalize = normalize;
    m_n = FFTSize::roundUpToPowerOfTwo(points);
    if (m_n == 0) {
        m_work.clear();
        return false;
    }
    if (direction == kForward || direction == kBoth)
        m_forward = Accelerate::RealDft<float>::createInterleaved(m_n, Accelerate::DftDirection::Forward);
    if (direction == kInverse || direction == kBoth)
        m_inverse = Accelerate::RealDft<float>::createInterleaved(m_n, Accelerate::DftDirection::Inverse);
    const bool known = direction == kForward || direction == kInverse || direction == kBoth;
    // Only the directions asked for have to succeed: kForward ignores m_inverse, kInverse ignores
    // m_forward, and kBoth needs both.
    const bool ok = known && (direction == kInverse || m_forward) && (direction == kForward || m_inverse);
    if (!ok) {
        Logger::logf(Logger::Error,
                     "FFT_s_Accelerate2: vDSP_DFT_Interleaved setup failed for %i points (unsupported size, "
                     "real FFT >= 16384); use kAccelerate instead.",
                     m_n);
    }
    m_work.assign(static_cast<std::size_t>(m_n) + 2, 0.0f);
    return ok;
}

void FFT_s_Accelerate2::forward(const float* in, float* out)
{
    if (!m_forward)
        return;
    m_forward->executeInterleaved(in, out);
    // The Nyquist term must be saved before element 1 is cleared. For N = 8, out[1] goes to
    // out[8], and out[9] and out[1] become 0.
    out[m_n] = out[1];
    out[m_n + 1] = 0.0f;
    out[1] = 0.0f;
    // The platform's forward result is twice the DFT, hence the half.
    Accelerate::vsmul(out, 0.5f, out, static_cast<std::size_t>(m_n) + 2);
}

void FFT_s_Accelerate2::inverse(const float* in, float* out)
{
    if (!m_inverse)
        return;
    // Works on a copy so that the caller's spectrum stays unchanged; in[1] is ignored, as its
    // place is taken by the Nyquist term.
    std::copy(in, in + m_n + 2, m_work.begin());
    m_work[1] = in[m_n];
    m_inverse->executeInterleaved(m_work.data(), out);
    if (m_normalize)
        Accelerate::vsmul(out, 1.0f / static_cast<float>(m_n), out, static_cast<std::size_t>(m_n));
}

void FFT_s_Accelerate2::squaredMagnitudes(const float* in, float* out)
{
    if (!m_forward)
        return;
    // Takes samples, not a spectrum, and runs its own forward transform.
    m_forward->executeInterleaved(in, m_work.data());
    m_work[1] = 0.0f;
    const int half = m_n / 2;
    // 0.25 is the square of the half used in forward. For N = 8 and samples of 1, m_work[0] is 16
    // and out[0] is 64, which is |X[0]|^2.
    for (int k = 0; k < half; ++k)
        out[k] = 0.25f * (m_work[2 * k] * m_work[2 * k] + m_work[2 * k + 1] * m_work[2 * k + 1]);
}
