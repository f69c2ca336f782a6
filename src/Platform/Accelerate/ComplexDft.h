#pragma once

#include "Platform/Accelerate/FftwTraits.h"
#include "Platform/Accelerate/SplitComplex.h"

#include <memory>

namespace Accelerate {

// Unscaled complex DFT set-up of n points on split data, in either direction.
// A set-up holds work buffers: one thread at a time.
template <typename T> class ComplexDft {
public:
    // Null unless length is f * 2^n with f in {1, 3, 5, 15} and n >= 3.
    static std::unique_ptr<ComplexDft> create(int length, DftDirection direction);

    ~ComplexDft();
    ComplexDft(const ComplexDft&) = delete;
    ComplexDft& operator=(const ComplexDft&) = delete;

    int length() const { return m_length; }

    // n points in, n points out; in and out may be the same arrays.
    void execute(SplitComplex<const T> in, SplitComplex<T> out);

private:
    ComplexDft(int length, DftDirection direction);

    using Fftw = FftwTraits<T>;
    int m_length;
    typename Fftw::Plan m_plan;
    T* m_in;  // n interleaved complex points
    T* m_out; // n interleaved complex points
};

extern template class ComplexDft<float>;
extern template class ComplexDft<double>;

} // namespace Accelerate
