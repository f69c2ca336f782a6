#pragma once

#include <cstddef>
#include <limits>

// Extremes of a vector (vDSP_minv, vDSP_maxv and their double forms), unit
// stride. For n = 0 they give +infinity and -infinity.
namespace Accelerate {

namespace detail {

// Eight independent lanes, so that the compiler keeps them in one vector
// register; a lone running extreme is a serial chain it cannot vectorise.
template <typename T, typename Pick> T reduce(const T* a, std::size_t n, T start, Pick pick)
{
    constexpr std::size_t lanes = 8;
    T lane[lanes];
    for (T& value : lane)
        value = start;
    std::size_t i = 0;
    for (; i + lanes <= n; i += lanes) {
        for (std::size_t j = 0; j < lanes; ++j)
            lane[j] = pick(a[i + j], lane[j]);
    }
    T value = start;
    for (; i < n; ++i)
        value = pick(a[i], value);
    for (const T l : lane)
        value = pick(l, value);
    return value;
}

} // namespace detail

template <typename T> T minv(const T* a, std::size_t n)
{
    return detail::reduce(a, n, std::numeric_limits<T>::infinity(), [](T x, T m) { return x < m ? x : m; });
}

template <typename T> T maxv(const T* a, std::size_t n)
{
    return detail::reduce(a, n, -std::numeric_limits<T>::infinity(), [](T x, T m) { return x > m ? x : m; });
}

} // namespace Accelerate
