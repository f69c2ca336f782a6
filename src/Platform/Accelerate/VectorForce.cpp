/*
 * Applies SLEEF's vector functions to whole arrays, four floats or two doubles per call. The
 * public functions only choose the SLEEF function; the loop and the handling of the tail sit in
 * two templates that take it as a template argument. Loads and stores are the unaligned kind, so
 * the arrays need no special alignment.
 */
#include "Platform/Accelerate/VectorForce.h"

#include <emmintrin.h>
#include <sleef.h>

namespace Accelerate::Force {

namespace {

// Four floats per call; the tail goes through one padded vector, so that
// every element sees the same function.
template <auto F> void applyFloat(float* y, const float* x, std::size_t n)
{
    std::size_t i = 0;
    // Written as i + 4 <= n because n is unsigned: n - 4 would wrap to a huge number for n below
    // 4. With n = 10 the loop covers elements 0 to 7 and leaves 8 and 9 to the tail.
    for (; i + 4 <= n; i += 4)
        _mm_storeu_ps(y + i, F(_mm_loadu_ps(x + i)));
    if (i < n) {
        // The value 1 is a valid argument for the logarithm too, so unused lanes raise no special
        // case. Only the n - i real results are copied back, which keeps writes within y.
        float in[4] = { 1.0f, 1.0f, 1.0f, 1.0f };
        float out[4];
        for (std::size_t j = i; j < n; ++j)
            in[j - i] = x[j];
        _mm_storeu_ps(out, F(_mm_loadu_ps(in)));
        for (std::size_t j = i; j < n; ++j)
            y[j] = out[j - i];
    }
}

template <auto F> void applyDouble(double* y, const double* x, std::size_t n)
{
    std::size_t i = 0;
    for (; i + 2 <= n; i += 2)
        _mm_storeu_pd(y + i, F(_mm_loadu_pd(x + i)));
    if (i < n) {
        // With two lanes at most one element is left over, so it needs no loop: n = 5 leaves only
        // element 4.
        double in[2] = { x[i], 1.0 };
        double out[2];
        _mm_storeu_pd(out, F(_mm_loadu_pd(in)));
        y[i] = out[0];
    }
}

} // namespace

void vvlogf(float* y, const float* x, std::size_t n) { applyFloat<Sleef_logf4_u10>(y, x, n); }
void vvsinf(float* y, const float* x, std::size_t n) { applyFloat<Sleef_sinf4_u10>(y, x, n); }
void vvcosf(float* y, const float* x, std::size_t n) { applyFloat<Sleef_cosf4_u10>(y, x, n); }
void vvexpf(float* y, const float* x, std::size_t n) { applyFloat<Sleef_expf4_u10>(y, x, n); }

void vvlog(double* y, const double* x, std::size_t n) { applyDouble<Sleef_logd2_u10>(y, x, n); }
void vvsin(double* y, const double* x, std::size_t n) { applyDouble<Sleef_sind2_u10>(y, x, n); }
void vvcos(double* y, const double* x, std::size_t n) { applyDouble<Sleef_cosd2_u10>(y, x, n); }
void vvexp(double* y, const double* x, std::size_t n) { applyDouble<Sleef_expd2_u10>(y, x, n); }

} // namespace Accelerate::Force
