#pragma once

#include <cmath>
#include <cstddef>

// Sums, magnitudes, reversal and ramps of the platform's signal library
// (vDSP_sve, vDSP_dotpr, vDSP_maxmgv, vDSP_vrvrs, vDSP_vgen and their double
// forms), unit stride. The sums run over eight independent lanes so that the
// compiler keeps them in vector registers; their rounding therefore differs
// slightly from a serial sum.
namespace Accelerate {

namespace detail {

template <typename T, typename Term> T laneSum(std::size_t n, Term term)
{
    constexpr std::size_t lanes = 8;
    T lane[lanes] = {};
    std::size_t i = 0;
    for (; i + lanes <= n; i += lanes) {
        for (std::size_t j = 0; j < lanes; ++j)
            lane[j] += term(i + j);
    }
    T tail = 0;
    for (; i < n; ++i)
        tail += term(i);
    return ((lane[0] + lane[4]) + (lane[1] + lane[5])) + ((lane[2] + lane[6]) + (lane[3] + lane[7])) + tail;
}

} // namespace detail

// Sum of a[i]; 0 for n = 0.
template <typename T> T sve(const T* a, std::size_t n)
{
    return detail::laneSum<T>(n, [a](std::size_t i) { return a[i]; });
}

// Sum of a[i] * b[i] over eight lanes; 0 for n = 0.
template <typename T> T dotprLanes(const T* a, const T* b, std::size_t n)
{
    return detail::laneSum<T>(n, [a, b](std::size_t i) { return a[i] * b[i]; });
}

// Largest |a[i]|; 0 for n = 0.
template <typename T> T maxmgv(const T* a, std::size_t n)
{
    constexpr std::size_t lanes = 8;
    T lane[lanes] = {};
    std::size_t i = 0;
    for (; i + lanes <= n; i += lanes) {
        for (std::size_t j = 0; j < lanes; ++j) {
            const T m = std::fabs(a[i + j]);
            lane[j] = m > lane[j] ? m : lane[j];
        }
    }
    T value = 0;
    for (; i < n; ++i) {
        const T m = std::fabs(a[i]);
        value = m > value ? m : value;
    }
    for (const T l : lane)
        value = l > value ? l : value;
    return value;
}

// Reverses a in place.
template <typename T> void vrvrs(T* a, std::size_t n)
{
    for (std::size_t i = 0, j = n; i + 1 < j; ++i, --j) {
        const T t = a[i];
        a[i] = a[j - 1];
        a[j - 1] = t;
    }
}

// c[i] = first + i * (last - first) / (n - 1); c[0] = first for n = 1.
template <typename T> void vgen(T first, T last, T* c, std::size_t n)
{
    if (n == 0)
        return;
    if (n == 1) {
        c[0] = first;
        return;
    }
    const T step = (last - first) / static_cast<T>(n - 1);
    for (std::size_t i = 0; i < n; ++i)
        c[i] = first + static_cast<T>(i) * step;
}

} // namespace Accelerate
