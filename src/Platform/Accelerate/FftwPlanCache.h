#pragma once

#include <fftw3.h>

namespace Accelerate {

// Process-wide FFTW plans, made once per kind, precision and length and kept
// until exit. Planning runs under one mutex (the FFTW planner is not
// thread-safe); executing a plan with new arrays is, so every set-up object
// runs the shared plans on buffers of its own allocated with fftw_malloc.
class FftwPlanCache {
public:
    enum class Kind { RealForward, RealInverse, ComplexForward, ComplexInverse, SplitInPlace };

    // Returns the plan of that kind and length (fftw_plan or fftwf_plan).
    static fftwf_plan planFloat(Kind kind, int length);
    static fftw_plan planDouble(Kind kind, int length);
};

} // namespace Accelerate
