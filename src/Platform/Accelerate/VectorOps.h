#pragma once

#include "Platform/Accelerate/SplitComplex.h"
#include "Platform/Accelerate/VectorLog.h"

#include <cmath>
#include <cstddef>
#include <limits>

// Vector routines of the platform's signal library, unit stride, as plain
// loops the compiler can vectorise. The vDSP-style routines take their inputs
// first and the output last; the vForce-style ones (vv*) take the output
// first, as the platform does.
namespace Accelerate {

// c[i] = a[i] * b
template <typename T> void vsmul(const T* a, T b, T* c, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i)
        c[i] = a[i] * b;
}

// The float form runs on the widest vector unit the processor has.
void vsmul(const float* a, float b, float* c, std::size_t n);

// c[i] = a[i] + b
template <typename T> void vsadd(const T* a, T b, T* c, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i)
        c[i] = a[i] + b;
}

// c[i] = a[i] * b[i]
template <typename T> void vmul(const T* a, const T* b, T* c, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i)
        c[i] = a[i] * b[i];
}

// The float form runs on the widest vector unit the processor has.
void vmul(const float* a, const float* b, float* c, std::size_t n);

// Sum of a[i] * b[i].
template <typename T> T dotpr(const T* a, const T* b, std::size_t n)
{
    T sum = 0;
    for (std::size_t i = 0; i < n; ++i)
        sum += a[i] * b[i];
    return sum;
}

// Largest value and the index of its first occurrence; -infinity and 0 for n = 0.
template <typename T> void maxvi(const T* a, std::size_t n, T& value, std::size_t& index)
{
    value = -std::numeric_limits<T>::infinity();
    index = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (a[i] > value) {
            value = a[i];
            index = i;
        }
    }
}

// Smallest value and the index of its first occurrence; +infinity and 0 for n = 0.
template <typename T> void minvi(const T* a, std::size_t n, T& value, std::size_t& index)
{
    value = std::numeric_limits<T>::infinity();
    index = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (a[i] < value) {
            value = a[i];
            index = i;
        }
    }
}

// c[i] = start + i * step
template <typename T> void vramp(T start, T step, T* c, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i)
        c[i] = start + static_cast<T>(i) * step;
}

// Decibels against reference: 10 log10(a / reference) for powers, 20 log10 for amplitudes.
template <typename T> void vdbcon(const T* a, T reference, T* c, std::size_t n, bool amplitude)
{
    const T factor = amplitude ? T(20) : T(10);
    const T inverse = T(1) / reference;
    for (std::size_t i = 0; i < n; ++i)
        c[i] = factor * std::log10(a[i] * inverse);
}

inline void vdbcon(const float* a, float reference, float* c, std::size_t n, bool amplitude)
{
    const float factor = (amplitude ? 20.0f : 10.0f) * 0.43429448190325182f; // log10(x) = ln(x) / ln(10)
    const float inverse = 1.0f / reference;
    for (std::size_t i = 0; i < n; ++i)
        c[i] = factor * vectorLog(a[i] * inverse);
}

// c[i] = re[i]^2 + im[i]^2
template <typename T> void zvmags(SplitComplex<const T> a, T* c, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i)
        c[i] = a.realp[i] * a.realp[i] + a.imagp[i] * a.imagp[i];
}

// Interleaved (re, im) pairs to split form.
template <typename T> void ctoz(const T* interleaved, SplitComplex<T> z, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i) {
        z.realp[i] = interleaved[2 * i];
        z.imagp[i] = interleaved[2 * i + 1];
    }
}

// Split form to interleaved (re, im) pairs.
template <typename T> void ztoc(SplitComplex<const T> z, T* interleaved, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i) {
        interleaved[2 * i] = z.realp[i];
        interleaved[2 * i + 1] = z.imagp[i];
    }
}

template <typename T> void vvlog(T* y, const T* x, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i)
        y[i] = std::log(x[i]);
}

// vectorLog of each value, on the widest vector unit the processor has.
void vvlog(float* y, const float* x, std::size_t n);

template <typename T> void vvlog10(T* y, const T* x, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i)
        y[i] = std::log10(x[i]);
}

inline void vvlog10(float* y, const float* x, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i)
        y[i] = 0.43429448190325182f * vectorLog(x[i]);
}

template <typename T> void vvexp(T* y, const T* x, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i)
        y[i] = std::exp(x[i]);
}

template <typename T> void vvcos(T* y, const T* x, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i)
        y[i] = std::cos(x[i]);
}

template <typename T> void vvacos(T* y, const T* x, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i)
        y[i] = std::acos(x[i]);
}

template <typename T> void vvcosh(T* y, const T* x, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i)
        y[i] = std::cosh(x[i]);
}

template <typename T> void vvacosh(T* y, const T* x, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i)
        y[i] = std::acosh(x[i]);
}

} // namespace Accelerate
