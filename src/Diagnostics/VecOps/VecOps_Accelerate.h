/*
 * Replaces some of the portable array functions with calls into the platform's library. The choice
 * is made at compile time by name hiding: a static function declared here is found before the one
 * inherited from VecOps_Base, and any name not declared here falls through to the base. Code
 * inside VecOps_Base therefore never reaches these versions. The wrappers check the count before
 * they convert it to std::size_t, because a negative int would become a huge length.
 */
#pragma once

#include "Diagnostics/VecOps/VecOps_Base.h"
#include "Platform/Accelerate/VectorForce.h"
#include "Platform/Accelerate/VectorOps.h"
#include "Platform/Accelerate/VectorReductions.h"
#include "Platform/Accelerate/VectorStats.h"

#include <cmath>
#include <cstddef>
#include <type_traits>

// The accelerated vector operations: the platform's signal library where it has the operation
// (sum, dot product, extremes with their first index, largest magnitude, in-place reversal of
// floats, linear ramp, and the element-wise logarithm, sine, cosine and exponential), else the
// portable loop. The names and arguments are those of VecOps_Base. Counts below 1 do nothing.
// Threads: stateless, any thread.
struct VecOps_Accelerate : VecOps_Base {
    using VecOps_Base::reverse;
    // The using-declaration above keeps the base's other overloads of reverse reachable, which a
    // member of the same name would hide. This in-place form still wins over the base's one with
    // the same parameters.
    template <typename T> static void reverse(T* array, int count)
    {
        if constexpr (std::is_same_v<T, float>) {
            if (count > 0)
                Accelerate::vrvrs(array, static_cast<std::size_t>(count));
        } else {
            VecOps_Base::reverse(array, count);
        }
    }
    // An empty array writes 0 here and in dotProduct, whereas the extremes below leave their
    // outputs as they were.
    template <typename T> static void sum(const T* array, int count, T* result)
    {
        *result = count > 0 ? Accelerate::sve(array, static_cast<std::size_t>(count)) : T(0);
    }
    template <typename T> static void dotProduct(const T* a, const T* b, int count, T* result)
    {
        *result = count > 0 ? Accelerate::dotprLanes(a, b, static_cast<std::size_t>(count)) : T(0);
    }
    // With a count below 1 *result is not written, so the caller has to preset it if it reads it
    // afterwards. The same holds for min and maxAbs.
    template <typename T> static void max(const T* array, int count, T* result)
    {
        if (count > 0)
            *result = Accelerate::maxv(array, static_cast<std::size_t>(count));
    }
    template <typename T> static void min(const T* array, int count, T* result)
    {
        if (count > 0)
            *result = Accelerate::minv(array, static_cast<std::size_t>(count));
    }
    template <typename T> static void maxAbs(const T* array, int count, T* result)
    {
        if (count > 0)
            *result = Accelerate::maxmgv(array, static_cast<std::size_t>(count));
    }
    // Writes neither value nor index for a count below 1. The position comes back as std::size_t
    // and fits an int, being smaller than count.
    template <typename T> static void maxIndex(const T* array, int count, T* value, int& index)
    {
        if (count < 1)
            return;
        std::size_t at = 0;
        Accelerate::maxvi(array, static_cast<std::size_t>(count), *value, at);
        index = static_cast<int>(at);
    }
    template <typename T> static void minIndex(const T* array, int count, T* value, int& index)
    {
        if (count < 1)
            return;
        std::size_t at = 0;
        Accelerate::minvi(array, static_cast<std::size_t>(count), *value, at);
        index = static_cast<int>(at);
    }
    // Makes two passes over the array, one for each extreme.
    template <typename T> static void minMax(const T* array, int count, T* minimum, T* maximum)
    {
        if (count < 1)
            return;
        *minimum = Accelerate::minv(array, static_cast<std::size_t>(count));
        *maximum = Accelerate::maxv(array, static_cast<std::size_t>(count));
    }
    // For float, one search per extreme; for double, the portable version. The calls are qualified
    // because the parameters minIndex and maxIndex hide the functions of those names.
    template <typename T>
    static void minMaxIndex(const T* array, int count, T* minimum, int& minIndex, T* maximum, int& maxIndex)
    {
        if constexpr (std::is_same_v<T, float>) {
            VecOps_Accelerate::minIndex(array, count, minimum, minIndex);
            VecOps_Accelerate::maxIndex(array, count, maximum, maxIndex);
        } else {
            VecOps_Base::minMaxIndex(array, count, minimum, minIndex, maximum, maxIndex);
        }
    }
    // The library takes the destination first, the reverse of the order here; the same goes for
    // the functions that follow, up to cos. There is one overload per precision because the
    // library names them separately, with an f for float.
    static void ln(const float* source, float* destination, int count)
    {
        if (count > 0)
            Accelerate::Force::vvlogf(destination, source, static_cast<std::size_t>(count));
    }
    static void ln(const double* source, double* destination, int count)
    {
        if (count > 0)
            Accelerate::Force::vvlog(destination, source, static_cast<std::size_t>(count));
    }
    static void exp(const float* source, float* destination, int count)
    {
        if (count > 0)
            Accelerate::Force::vvexpf(destination, source, static_cast<std::size_t>(count));
    }
    static void exp(const double* source, double* destination, int count)
    {
        if (count > 0)
            Accelerate::Force::vvexp(destination, source, static_cast<std::size_t>(count));
    }
    static void sin(const float* source, float* destination, int count)
    {
        if (count > 0)
            Accelerate::Force::vvsinf(destination, source, static_cast<std::size_t>(count));
    }
    static void sin(const double* source, double* destination, int count)
    {
        if (count > 0)
            Accelerate::Force::vvsin(destination, source, static_cast<std::size_t>(count));
    }
    static void cos(const float* source, float* destination, int count)
    {
        if (count > 0)
            Accelerate::Force::vvcosf(destination, source, static_cast<std::size_t>(count));
    }
    static void cos(const double* source, double* destination, int count)
    {
        if (count > 0)
            Accelerate::Force::vvcos(destination, source, static_cast<std::size_t>(count));
    }
    // A ramp from start to (count - 1) x step + start, the end taken as one fused multiply-add.
    template <typename T> static void slope(T* array, T start, T step, int count)
    {
        // vgen takes the last value rather than the step: start 0.5, step 0.1 and count 5 give an
        // end of 4 x 0.1 + 0.5 = 0.9. With count 1 the end equals start. The fused form rounds
        // once instead of after both the product and the sum.
        if (count > 0)
            Accelerate::vgen(start, std::fma(static_cast<T>(count - 1), step, start), array, static_cast<std::size_t>(count));
    }
};
