#pragma once

#include <algorithm>
#include <cstddef>

// Power values are raised to the smallest normal float before any logarithm, so that silence has a
// finite level.
namespace PowerFloor {

constexpr float kFloat = 1.1754944e-38f;
constexpr double kDouble = 1.1754943508222875e-38;

inline void raise(float* values, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i)
        values[i] = std::max(values[i], kFloat);
}

inline void raise(double* values, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i)
        values[i] = std::max(values[i], kDouble);
}

} // namespace PowerFloor
