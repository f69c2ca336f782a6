#pragma once

#include "Platform/Accelerate/SplitComplex.h"

#include <fftw3.h>
#include <memory>
#include <vector>

namespace Accelerate {

// Radix-2 FFT set-up for complex transforms of up to 2^maxLog2n points, run
// in place on split data without scaling, in either direction.
// A set-up holds work buffers: one thread at a time.
class Radix2Setup {
public:
    // Null when maxLog2n is outside 0 .. 24.
    static std::unique_ptr<Radix2Setup> create(int maxLog2n);

    ~Radix2Setup();
    Radix2Setup(const Radix2Setup&) = delete;
    Radix2Setup& operator=(const Radix2Setup&) = delete;

    int maxLog2n() const { return m_maxLog2n; }

    // Transforms 2^log2n points of data in place; does nothing when log2n is
    // outside 0 .. maxLog2n.
    void fftZip(SplitComplex<float> data, int log2n, DftDirection direction);

private:
    explicit Radix2Setup(int maxLog2n);

    int m_maxLog2n;
    std::vector<fftwf_plan> m_plans; // by log2n, owned by the plan cache
    float* m_buffer; // real parts, then imaginary parts
};

} // namespace Accelerate
