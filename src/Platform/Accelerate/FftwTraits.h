/*
 * Maps one set of names onto the single and double precision FFTW functions, so that a transform
 * template can be written once for both. The two specialisations match call for call, and a change
 * to one belongs in the other too. Buffers travel as plain arrays of real values and are
 * reinterpreted as complex arrays only at the FFTW call, with real and imaginary parts
 * alternating.
 */
#pragma once

#include "Platform/Accelerate/FftwPlanCache.h"

#include <cstddef>
#include <fftw3.h>

namespace Accelerate {

// The FFTW calls of one precision under common names.
template <typename T> struct FftwTraits;

template <> struct FftwTraits<float> {
    using Plan = fftwf_plan;
    using Complex = fftwf_complex;
    // n counts real values, not complex points, so a buffer for 8 complex points needs n = 16. The
    // memory must go back through release, since it comes from FFTW's own allocator.
    static float* alloc(std::size_t n) { return fftwf_alloc_real(n); }
    static void release(float* p) { fftwf_free(p); }
    static Plan plan(FftwPlanCache::Kind kind, int n) { return FftwPlanCache::planFloat(kind, n); }
    static void r2c(Plan p, float* in, float* out) { fftwf_execute_dft_r2c(p, in, reinterpret_cast<Complex*>(out)); }
    // May overwrite in as well as out, because these plans are made with FFTW_DESTROY_INPUT.
    static void c2r(Plan p, float* in, float* out) { fftwf_execute_dft_c2r(p, reinterpret_cast<Complex*>(in), out); }
    static void dft(Plan p, float* in, float* out)
    {
        fftwf_execute_dft(p, reinterpret_cast<Complex*>(in), reinterpret_cast<Complex*>(out));
    }
    // Zero is the alignment of memory from alloc, and the plans are made on such memory; FFTW
    // requires the same alignment of new arrays. The const_cast only satisfies the parameter type,
    // as the address is examined and not the data.
    static bool aligned(const float* p) { return fftwf_alignment_of(const_cast<float*>(p)) == 0; }
};

template <> struct FftwTraits<double> {
    using Plan = fftw_plan;
    using Complex = fftw_complex;
    static double* alloc(std::size_t n) { return fftw_alloc_real(n); }
    static void release(double* p) { fftw_free(p); }
    static Plan plan(FftwPlanCache::Kind kind, int n) { return FftwPlanCache::planDouble(kind, n); }
    static void r2c(Plan p, double* in, double* out) { fftw_execute_dft_r2c(p, in, reinterpret_cast<Complex*>(out)); }
    static void c2r(Plan p, double* in, double* out) { fftw_execute_dft_c2r(p, reinterpret_cast<Complex*>(in), out); }
    static void dft(Plan p, double* in, double* out)
    {
        fftw_execute_dft(p, reinterpret_cast<Complex*>(in), reinterpret_cast<Complex*>(out));
    }
    static bool aligned(const double* p) { return fftw_alignment_of(const_cast<double*>(p)) == 0; }
};

} // namespace Accelerate
