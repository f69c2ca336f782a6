/*
 * Turns real signals into packed spectra and back with FFTW's real transforms, using owned time
 * and frequency buffers. The direction given to create selects the plan and the branch taken in
 * both execute functions. FFTW's half spectrum has n/2 + 1 complex bins but the packed form only n
 * values, so the Nyquist term takes the place of the DC bin's imaginary part, which is zero for a
 * real signal. Forward results are doubled; inverse results stay as FFTW delivers them.
 */
#include "Platform/Accelerate/RealDft.h"

#include "Platform/Accelerate/DftLength.h"
#include "Platform/Accelerate/VectorOps.h"

#include <algorithm>

namespace Accelerate {

namespace {
constexpr int kMinimumRealPowerOfTwo = 4;
constexpr int kInterleavedLengthLimit = 16384;
} // namespace

template <typename T> std::unique_ptr<RealDft<T>> RealDft<T>::create(int length, DftDirection direction)
{
    if (!isSupportedDftLength(length, kMinimumRealPowerOfTwo))
        return nullptr;
    std::unique_ptr<RealDft> dft(new RealDft(length, direction));
    if (!dft->m_plan)
        return nullptr;
    return dft;
}

template <typename T>
std::unique_ptr<RealDft<T>> RealDft<T>::createInterleaved(int length, DftDirection direction)
{
    if (length >= kInterleavedLengthLimit)
        return nullptr;
    return create(length, direction);
}

template <typename T>
RealDft<T>::RealDft(int length, DftDirection direction)
    : m_length(length)
    , m_direction(direction)
    , m_plan(Fftw::plan(direction == DftDirection::Forward ? FftwPlanCache::Kind::RealForward
                                                            : FftwPlanCache::Kind::RealInverse,
                        length))
    , m_time(Fftw::alloc(static_cast<std::size_t>(length)))
    , m_freq(Fftw::alloc(static_cast<std::size_t>(length) + 2))
{
}

template <typename T> RealDft<T>::~RealDft()
{
    Fftw::release(m_time);
    Fftw::release(m_freq);
}

template <typename T> void RealDft<T>::packForward(T* out) const
{
    const int n = m_length;
    // Bins lie interleaved in m_freq, so bin n/2 starts at index n. For n = 16 the Nyquist term is
    // m_freq[16], and bins 1 to 7 are the 14 values at indices 2 to 15, which keep their places in
    // out.
    out[0] = T(2) * m_freq[0];
    out[1] = T(2) * m_freq[n];
    vsmul(m_freq + 2, T(2), out + 2, static_cast<std::size_t>(n - 2));
}

template <typename T> void RealDft<T>::unpackInverse(const T* in)
{
    const int n = m_length;
    const T dc = in[0];
    const T nyquist = in[1];
    // m_freq is filled completely on each call because the inverse transform may overwrite it. The
    // two imaginary parts set to zero below are those the packed form has no room for. As all of
    // in is read here, out may be the same array.
    std::copy(in + 2, in + n, m_freq + 2);
    m_freq[0] = dc;
    m_freq[1] = 0;
    m_freq[n] = nyquist;
    m_freq[n + 1] = 0;
}

template <typename T> void RealDft<T>::executeInterleaved(const T* in, T* out)
{
    const int n = m_length;
    if (m_direction == DftDirection::Forward) {
        // Out-of-place r2c leaves its input alone, so an aligned caller array is used directly.
        T* source = const_cast<T*>(in);
        // The plan was made on memory from FFTW's allocator, so input with another alignment has
        // to pass through m_time, which has the right one.
        if (!Fftw::aligned(in) || in == out) {
            std::copy(in, in + n, m_time);
            source = m_time;
        }
        Fftw::r2c(m_plan, source, m_freq);
        packForward(out);
    } else {
        unpackInverse(in);
        // The same alignment rule holds for the output: an aligned array receives the samples
        // directly, another one costs an extra copy through m_time.
        if (Fftw::aligned(out)) {
            Fftw::c2r(m_plan, m_freq, out);
        } else {
            Fftw::c2r(m_plan, m_freq, m_time);
            std::copy(m_time, m_time + n, out);
        }
    }
}

template <typename T> void RealDft<T>::execute(SplitComplex<const T> in, SplitComplex<T> out)
{
    const int half = m_length / 2;
    if (m_direction == DftDirection::Forward) {
        // Puts even and odd samples back in time order: pair j supplies samples 2j and 2j + 1, so
        // for n = 16 pair 7 supplies samples 14 and 15.
        for (int j = 0; j < half; ++j) {
            m_time[2 * j] = in.realp[j];
            m_time[2 * j + 1] = in.imagp[j];
        }
        Fftw::r2c(m_plan, m_time, m_freq);
        // Element 0 carries two real numbers, DC and Nyquist, instead of one complex bin, so the
        // loop starts at 1.
        out.realp[0] = T(2) * m_freq[0];
        out.imagp[0] = T(2) * m_freq[m_length];
        for (int k = 1; k < half; ++k) {
            out.realp[k] = T(2) * m_freq[2 * k];
            out.imagp[k] = T(2) * m_freq[2 * k + 1];
        }
    } else {
        m_freq[0] = in.realp[0];
        m_freq[1] = 0;
        m_freq[m_length] = in.imagp[0];
        m_freq[m_length + 1] = 0;
        for (int k = 1; k < half; ++k) {
            m_freq[2 * k] = in.realp[k];
            m_freq[2 * k + 1] = in.imagp[k];
        }
        // FFTW does not normalise, which brings a factor n. With the doubling on the forward side,
        // a round trip gives 2n times the signal: 32 times for n = 16.
        Fftw::c2r(m_plan, m_freq, m_time);
        for (int j = 0; j < half; ++j) {
            out.realp[j] = m_time[2 * j];
            out.imagp[j] = m_time[2 * j + 1];
        }
    }
}

// The member bodies are visible only here, so another precision would need its line here, its
// extern declaration in the header and its own FftwTraits.
template class RealDft<float>;
template class RealDft<double>;

} // namespace Accelerate
