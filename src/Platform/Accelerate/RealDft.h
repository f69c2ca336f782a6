#pragma once

#include "Platform/Accelerate/FftwTraits.h"
#include "Platform/Accelerate/SplitComplex.h"

#include <memory>

namespace Accelerate {

// Real-to-complex DFT set-up of n real points with the platform's packed
// layout and scaling:
// - forward: the spectrum of x, times 2, packed as DC, Nyquist, then
//   (Re X[k], Im X[k]) for k = 1 .. n/2 - 1;
// - inverse: a packed spectrum X back to n times the signal.
// The split form sees the signal as n/2 complex points (even samples as real
// parts, odd samples as imaginary parts) and the spectrum with the Nyquist
// term in imagp[0]; the interleaved form takes both as plain arrays.
// A set-up holds work buffers: one thread at a time. Making set-ups may run on
// any thread.
template <typename T> class RealDft {
public:
    // Null unless length is f * 2^n with f in {1, 3, 5, 15} and n >= 4.
    static std::unique_ptr<RealDft> create(int length, DftDirection direction);
    // As create; the interleaved set-up also refuses 16384 points and more.
    static std::unique_ptr<RealDft> createInterleaved(int length, DftDirection direction);

    ~RealDft();
    RealDft(const RealDft&) = delete;
    RealDft& operator=(const RealDft&) = delete;

    int length() const { return m_length; }
    DftDirection direction() const { return m_direction; }

    // n/2 points in, n/2 points out; in and out must not overlap.
    void execute(SplitComplex<const T> in, SplitComplex<T> out);
    // n values in, n values out; in and out may be the same array.
    void executeInterleaved(const T* in, T* out);

private:
    RealDft(int length, DftDirection direction);
    void packForward(T* out) const;
    void unpackInverse(const T* in);

    using Fftw = FftwTraits<T>;
    int m_length;
    DftDirection m_direction;
    typename Fftw::Plan m_plan;
    T* m_time; // n real samples
    T* m_freq; // n/2 + 1 complex bins
};

extern template class RealDft<float>;
extern template class RealDft<double>;

} // namespace Accelerate
