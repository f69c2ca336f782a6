/*
 * Runs complex transforms on split data through FFTW plans that work on interleaved data. create
 * checks the length, then the plan, and hands out only set-ups that have one; execute interleaves
 * the input, transforms it from one owned buffer to the other and splits the result again. The
 * plan belongs to the shared cache, so the destructor frees only the buffers.
 */
#include "Platform/Accelerate/ComplexDft.h"

#include "Platform/Accelerate/DftLength.h"

namespace Accelerate {

namespace {
constexpr int kMinimumComplexPowerOfTwo = 3;
} // namespace

template <typename T>
std::unique_ptr<ComplexDft<T>> ComplexDft<T>::create(int length, DftDirection direction)
{
    if (!isSupportedDftLength(length, kMinimumComplexPowerOfTwo))
        return nullptr;
    std::unique_ptr<ComplexDft> dft(new ComplexDft(length, direction));
    if (!dft->m_plan)
        return nullptr;
    return dft;
}

template <typename T>
ComplexDft<T>::ComplexDft(int length, DftDirection direction)
    : m_length(length)
    , m_plan(Fftw::plan(direction == DftDirection::Forward ? FftwPlanCache::Kind::ComplexForward
                                                            : FftwPlanCache::Kind::ComplexInverse,
                        length))
    , m_in(Fftw::alloc(2 * static_cast<std::size_t>(length)))
    , m_out(Fftw::alloc(2 * static_cast<std::size_t>(length)))
{
}

template <typename T> ComplexDft<T>::~ComplexDft()
{
    Fftw::release(m_in);
    Fftw::release(m_out);
}

template <typename T> void ComplexDft<T>::execute(SplitComplex<const T> in, SplitComplex<T> out)
{
    // Point k takes elements 2k and 2k + 1: point 3 goes to m_in[6] and m_in[7]. All input is
    // copied before any output is written, which is what lets in and out be the same arrays.
    for (int k = 0; k < m_length; ++k) {
        m_in[2 * k] = in.realp[k];
        m_in[2 * k + 1] = in.imagp[k];
    }
    Fftw::dft(m_plan, m_in, m_out);
    for (int k = 0; k < m_length; ++k) {
        out.realp[k] = m_out[2 * k];
        out.imagp[k] = m_out[2 * k + 1];
    }
}

template class ComplexDft<float>;
template class ComplexDft<double>;

} // namespace Accelerate
