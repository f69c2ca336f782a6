/*
 * Each kind of rescaling is written once as a template, and the public float and double overloads
 * mostly just forward to it. A template first measures the whole vector (extremes or sum of
 * squares) through the Accelerate wrappers, then rewrites the elements. That order is what makes
 * in-place use work, since the measurements are taken before any element changes.
 */
#include "Core/Math/VectorNormalization.h"

#include "Platform/Accelerate/VectorOps.h"
#include "Platform/Accelerate/VectorStats.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

template <typename T> void scale(T* values, std::size_t n, T factor)
{
    for (std::size_t i = 0; i < n; ++i)
        values[i] *= factor;
}

// destination = (source - min) / range, all 0 for a constant source.
template <typename T> void minMaxInto(const T* source, T* destination, std::size_t n, T min, T max)
{
    // Each element is read before its own slot is written, so source and destination may coincide;
    // min and max are passed by value and stay fixed meanwhile.
    for (std::size_t i = 0; i < n; ++i)
        destination[i] = source[i] - min;
    const T range = max - min;
    // A constant source already became all 0 by the subtraction, so skipping the scaling also
    // avoids dividing by zero.
    if (range > 0)
        scale(destination, n, T(1) / range);
}

template <typename T> void minMaxInPlace(T* values, int32_t n)
{
    // Checked before the cast below, which would turn a negative count into a huge size.
    if (n < 1)
        return;
    const auto count = static_cast<std::size_t>(n);
    minMaxInto(values, values, count, Accelerate::minv(values, count), Accelerate::maxv(values, count));
}

// For 2, 4, 6 the minimum is 2 and the factor 2 / 4 = 0.5, giving -1, 0, 1.
template <typename T> void symmetricInto(const T* source, T* destination, int32_t n)
{
    if (n < 1)
        return;
    const auto count = static_cast<std::size_t>(n);
    const T min = Accelerate::minv(source, count);
    const T range = Accelerate::maxv(source, count) - min;
    // With a constant source every difference is 0, so any finite factor would do; 1 avoids the
    // division by zero.
    const T factor = range > 0 ? T(2) / range : T(1);
    for (std::size_t i = 0; i < count; ++i)
        destination[i] = (source[i] - min) * factor - T(1);
}

// The larger magnitude of the two extremes is the peak, so signs are kept: -4, 2 with target 1
// gives factor 0.25 and -1, 0.5.
template <typename T> T peak(T* values, int32_t n, T target)
{
    if (n < 1)
        return 0;
    const auto count = static_cast<std::size_t>(n);
    const T largest
        = std::max(std::abs(Accelerate::minv(values, count)), std::abs(Accelerate::maxv(values, count)));
    if (largest == 0)
        return 1;
    const T factor = target / largest;
    scale(values, count, factor);
    return factor;
}

// Moves the largest value to 0 and keeps all differences: -3, -5 with floor -10 becomes 0, -2. A
// maximum equal to the floor changes nothing, nor does a lower one.
template <typename T> void subtractMaximum(T* values, int32_t n, T floor)
{
    if (n < 1)
        return;
    const auto count = static_cast<std::size_t>(n);
    const T max = Accelerate::maxv(values, count);
    if (max > floor)
        Accelerate::vsadd(values, -max, values, count);
}

template <typename T> void length(T* values, int32_t n)
{
    if (n < 1)
        return;
    const auto count = static_cast<std::size_t>(n);
    // The dot product of the vector with itself is its squared length: 3, 4 gives 25, a factor of
    // 1 / 5 and the result 0.6, 0.8.
    const T sumOfSquares = Accelerate::dotpr(values, values, count);
    if (sumOfSquares != 0)
        scale(values, count, T(1) / std::sqrt(sumOfSquares));
}

} // namespace

void normalizeMinMax(float* values, int32_t n)
{
    minMaxInPlace(values, n);
}

void normalizeMinMax(double* values, int32_t n)
{
    minMaxInPlace(values, n);
}

// Both index outputs are left as they were when n < 1, so the caller should set them beforehand if
// n can be 0.
void normalizeMinMaxWithIndices(float* values, int32_t n, int32_t& maxIndex, int32_t& minIndex)
{
    if (n < 1)
        return;
    const auto count = static_cast<std::size_t>(n);
    float min = 0;
    float max = 0;
    std::size_t at = 0;
    // Both searches must finish before the rescaling overwrites the values; the shared index
    // variable is saved after each one.
    Accelerate::maxvi(values, count, max, at);
    maxIndex = static_cast<int32_t>(at);
    Accelerate::minvi(values, count, min, at);
    minIndex = static_cast<int32_t>(at);
    minMaxInto(values, values, count, min, max);
}

// min and range are enough to undo the scaling, up to rounding: source = destination * range +
// min.
void normalizeMinMaxInto(const float* source, float* destination, int32_t n, float& min, float& range)
{
    if (n < 1) {
        range = std::numeric_limits<float>::quiet_NaN();
        return;
    }
    const auto count = static_cast<std::size_t>(n);
    const float low = Accelerate::minv(source, count);
    const float high = Accelerate::maxv(source, count);
    minMaxInto(source, destination, count, low, high);
    min = low;
    range = high - low;
}

// The last output is the maximum here, while the float overload delivers the range. For n < 1 both
// outputs stay unchanged.
void normalizeMinMaxInto(const double* source, double* destination, int32_t n, double& min, double& max)
{
    if (n < 1)
        return;
    const auto count = static_cast<std::size_t>(n);
    const double low = Accelerate::minv(source, count);
    const double high = Accelerate::maxv(source, count);
    minMaxInto(source, destination, count, low, high);
    min = low;
    max = high;
}

// The outputs of the fuller overload are dropped; an empty input therefore has no visible effect.
void normalizeMinMaxInto(const float* source, float* destination, int32_t n)
{
    float min = 0;
    float range = 0;
    normalizeMinMaxInto(source, destination, n, min, range);
}

void normalizeMinMaxInto(const double* source, double* destination, int32_t n)
{
    double min = 0;
    double max = 0;
    normalizeMinMaxInto(source, destination, n, min, max);
}

void normalizeSymmetricInto(const double* source, double* destination, int32_t n)
{
    symmetricInto(source, destination, n);
}

void normalizeSymmetricInto(const float* source, float* destination, int32_t n)
{
    symmetricInto(source, destination, n);
}

double normalizePeak(double* values, int32_t n, double target)
{
    return peak(values, n, target);
}

float normalizePeak(float* values, int32_t n, float target)
{
    return peak(values, n, target);
}

void subtractMaximumAbove(double* values, int32_t n, double floor)
{
    subtractMaximum(values, n, floor);
}

void subtractMaximumAbove(float* values, int32_t n, float floor)
{
    subtractMaximum(values, n, floor);
}

void normalizeLength(double* values, int32_t n)
{
    length(values, n);
}

void normalizeLength(float* values, int32_t n)
{
    length(values, n);
}
