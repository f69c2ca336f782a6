/*
 * Computes a complex DFT through the platform where it accepts the size and through kissfft
 * otherwise. A successful init leaves either m_setup with its two split buffers or m_fallback with
 * m_usesFallback set, and transform picks its path from that state. The platform path splits the
 * pairs into real and imaginary halves and joins them again afterwards, while kissfft works on the
 * pairs directly. Both paths end in the optional scaling by 1/N.
 */
#include "Analysis/Fft/ComplexFFT_d_Accelerate.h"

#include "Platform/Accelerate/VectorOps.h"

bool ComplexFFT_d_Accelerate::init(int points, bool normalize)
{
    // The old set-ups go before the size check, so a failed init cannot leave transform running at
    // the earlier size.
    m_setup.reset();
    m_fallback.reset();
    m_input.clear();
    m_output.clear();
    m_usesFallback = false;
    m_normalize = normalize;
    m_n = points > 0 ? points : 0;
    if (m_n == 0)
        return false;
    m_setup = Accelerate::ComplexDft<double>::create(m_n, Accelerate::DftDirection::Forward);
    if (m_setup) {
        m_input.resize(2 * static_cast<std::size_t>(m_n));
        m_output.resize(2 * static_cast<std::size_t>(m_n));
    } else {
        m_fallback = std::make_unique<kissfft<double>>(static_cast<std::size_t>(m_n), false);
        m_usesFallback = true;
    }
    return true;
}

void ComplexFFT_d_Accelerate::transform(const double* in, double* out)
{
    if (!in || !out)
        return;
    const auto n = static_cast<std::size_t>(m_n);
    if (m_usesFallback) {
        m_fallback->transform(reinterpret_cast<const std::complex<double>*>(in),
                              reinterpret_cast<std::complex<double>*>(out));
    } else if (m_setup) {
        Accelerate::SplitComplex<double> input { m_input.data(), m_input.data() + n };
        Accelerate::SplitComplex<double> output { m_output.data(), m_output.data() + n };
        Accelerate::ctoz(in, input, n);
        m_setup->execute({ input.realp, input.imagp }, output);
        Accelerate::ztoc<double>({ output.realp, output.imagp }, out, n);
    } else {
        // Without a set-up the scaling below must be skipped too, or it would change out.
        return;
    }
    if (m_normalize)
        Accelerate::vsmul(out, 1.0 / m_n, out, 2 * n);
}
