/*
 * Runs simple arithmetic, statistics and conversions over raw arrays that the caller owns and
 * sizes; nothing is allocated or kept between calls. Overloads are told apart by their arguments:
 * add, subtract and multiply with two arrays combine the source into the destination, while those
 * with separate inputs overwrite it. Three-array subtract and divide take the second array as the
 * left operand. Reductions such as sum and max write through a result pointer. Complex data is
 * stored as alternating real and imaginary values, so there a count means pairs and the
 * interleaved buffer holds twice as many elements.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

// The portable vector operations: plain loops over arrays of float or double, the reference that
// the accelerated set (VecOps_Accelerate) is compared with. Counts below 1 do nothing.
// Threads: stateless, any thread.
struct VecOps_Base {
    // Source and destination may overlap, which copy() does not allow.
    template <typename T> static void move(const T* source, T* destination, int count)
    {
        // Testing the sign first matters: a negative count cast to size_t would become a huge
        // length.
        if (count > 0)
            std::memmove(destination, source, static_cast<std::size_t>(count) * sizeof(T));
    }
    template <typename T> static void reverse(T* array, int count)
    {
        // The two indexes meet in the middle, so an odd count leaves its centre element in place.
        // With count 0, j starts at -1 and the loop never runs.
        for (int i = 0, j = count - 1; i < j; ++i, --j) {
            const T t = array[i];
            array[i] = array[j];
            array[j] = t;
        }
    }
    // The arrays must be distinct: given the same array {1, 2, 3}, this loop would produce {3, 2,
    // 3}, because the front is overwritten before it is read.
    template <typename T> static void reverse(const T* source, T* destination, int count)
    {
        for (int i = 0; i < count; ++i)
            destination[i] = source[count - 1 - i];
    }
    template <typename T> static void set(T* array, T value, int count)
    {
        for (int i = 0; i < count; ++i)
            array[i] = value;
    }
    // Fills the elements the vector already has; its size stays the same.
    template <typename T> static void set(std::vector<T>& vector, T value)
    {
        for (T& element : vector)
            element = value;
    }
    template <typename T> static void zero(T* array, int count) { set(array, T(0), count); }
    // The ranges must not overlap, as memcpy requires; use move() for that case.
    template <typename T> static void copy(const T* source, T* destination, int count)
    {
        if (count > 0)
            std::memcpy(destination, source, static_cast<std::size_t>(count) * sizeof(T));
    }
    template <typename T> static void add(T* array, T constant, int count)
    {
        for (int i = 0; i < count; ++i)
            array[i] += constant;
    }
    template <typename T> static void add(const T* source, T* destination, int count)
    {
        for (int i = 0; i < count; ++i)
            destination[i] += source[i];
    }
    template <typename T> static void add(const T* source, T constant, T* destination, int count)
    {
        for (int i = 0; i < count; ++i)
            destination[i] = source[i] + constant;
    }
    // Accumulates a * b onto the destination. The fused operation rounds once instead of after
    // both the product and the sum, so results can differ in the last bit from a separate multiply
    // and add.
    template <typename T> static void addProduct(const T* a, const T* b, T* destination, int count)
    {
        for (int i = 0; i < count; ++i)
            destination[i] = std::fma(a[i], b[i], destination[i]);
    }
    template <typename T> static void subtract(const T* source, T* destination, int count)
    {
        for (int i = 0; i < count; ++i)
            destination[i] -= source[i];
    }
    // Computes b minus a: a = 2 and b = 5 give 3. Swapping the arguments flips the sign.
    template <typename T> static void subtract(const T* a, const T* b, T* destination, int count)
    {
        for (int i = 0; i < count; ++i)
            destination[i] = b[i] - a[i];
    }
    // Raises values below the minimum to it; no rounding takes place. A NaN compares false and
    // stays as it is.
    template <typename T> static void floor(T* array, T minimum, int count)
    {
        for (int i = 0; i < count; ++i)
            if (array[i] < minimum)
                array[i] = minimum;
    }
    template <typename T> static void multiply(T* array, T constant, int count)
    {
        for (int i = 0; i < count; ++i)
            array[i] *= constant;
    }
    template <typename T> static void multiply(const T* a, const T* b, T* destination, int count)
    {
        for (int i = 0; i < count; ++i)
            destination[i] = b[i] * a[i];
    }
    template <typename T> static void multiply(const T* source, T* destination, int count)
    {
        for (int i = 0; i < count; ++i)
            destination[i] *= source[i];
    }
    template <typename T> static void multiply(const T* source, T constant, T* destination, int count)
    {
        for (int i = 0; i < count; ++i)
            destination[i] = source[i] * constant;
    }
    template <typename T> static void divide(T* array, T constant, int count)
    {
        for (int i = 0; i < count; ++i)
            array[i] /= constant;
    }
    // Computes b divided by a, so the first array holds the divisors: a = 2 and b = 6 give 3.
    template <typename T> static void divide(const T* a, const T* b, T* destination, int count)
    {
        for (int i = 0; i < count; ++i)
            destination[i] = b[i] / a[i];
    }
    template <typename T> static void abs(T* array, int count)
    {
        for (int i = 0; i < count; ++i)
            array[i] = std::fabs(array[i]);
    }
    // Keeps the larger of each pair in the destination. If either value is NaN the comparison is
    // false and the source value is taken.
    template <typename T> static void maxEvery(const T* source, T* destination, int count)
    {
        for (int i = 0; i < count; ++i)
            destination[i] = source[i] < destination[i] ? destination[i] : source[i];
    }
    // Adds in index order in the element type itself, so float input accumulates float rounding. A
    // count below 1 still writes the result, as 0.
    template <typename T> static void sum(const T* array, int count, T* result)
    {
        T total = 0;
        for (int i = 0; i < count; ++i)
            total += array[i];
        *result = total;
    }
    // Like sum(), writes 0 for an empty range. Product and addition are written as separate
    // operations, unlike addProduct().
    template <typename T> static void dotProduct(const T* a, const T* b, int count, T* result)
    {
        T total = 0;
        for (int i = 0; i < count; ++i)
            total += a[i] * b[i];
        *result = total;
    }
    // Leaves the result untouched when there are no elements, so the caller must have initialised
    // it for that case.
    template <typename T> static void max(const T* array, int count, T* result)
    {
        if (count < 1)
            return;
        T value = array[0];
        for (int i = 1; i < count; ++i)
            if (array[i] > value)
                value = array[i];
        *result = value;
    }
    template <typename T> static void min(const T* array, int count, T* result)
    {
        if (count < 1)
            return;
        T value = array[0];
        for (int i = 1; i < count; ++i)
            if (array[i] < value)
                value = array[i];
        *result = value;
    }
    // Tracks the signed extremes and takes absolute values once at the end. For {-3, 2} the
    // largest is 2 and the smallest -3, giving 3.
    template <typename T> static void maxAbs(const T* array, int count, T* result)
    {
        if (count < 1)
            return;
        T largest = array[0];
        T smallest = array[0];
        for (int i = 1; i < count; ++i) {
            // The smallest never exceeds the largest, so a value above the largest cannot also be
            // a new smallest and the second test can be skipped.
            if (array[i] > largest)
                largest = array[i];
            else if (array[i] < smallest)
                smallest = array[i];
        }
        *result = std::fmax(std::fabs(largest), std::fabs(smallest));
    }
    // The strict comparison keeps the first of equal maxima: {1, 5, 5} gives value 5 and index 1.
    // With no elements neither output is written.
    template <typename T> static void maxIndex(const T* array, int count, T* value, int& index)
    {
        if (count < 1)
            return;
        index = 0;
        *value = array[0];
        for (int i = 1; i < count; ++i)
            if (array[i] > *value) {
                *value = array[i];
                index = i;
            }
    }
    // Ties resolve to the lowest index here too, and both outputs stay untouched for an empty
    // range.
    template <typename T> static void minIndex(const T* array, int count, T* value, int& index)
    {
        if (count < 1)
            return;
        index = 0;
        *value = array[0];
        for (int i = 1; i < count; ++i)
            if (array[i] < *value) {
                *value = array[i];
                index = i;
            }
    }
    // One pass finds both extremes; a single element is returned as both minimum and maximum.
    template <typename T> static void minMax(const T* array, int count, T* minimum, T* maximum)
    {
        if (count < 1)
            return;
        T lo = array[0];
        T hi = array[0];
        for (int i = 1; i < count; ++i) {
            if (array[i] > hi)
                hi = array[i];
            else if (array[i] < lo)
                lo = array[i];
        }
        *minimum = lo;
        *maximum = hi;
    }
    template <typename T>
    static void minMaxIndex(const T* array, int count, T* minimum, int& minIndex, T* maximum, int& maxIndex)
    {
        if (count < 1)
            return;
        T lo = array[0];
        T hi = array[0];
        // Both indexes start at the first element, so they are valid even when no later element
        // beats it, as in an array of equal values.
        minIndex = 0;
        maxIndex = 0;
        for (int i = 1; i < count; ++i) {
            if (array[i] > hi) {
                hi = array[i];
                maxIndex = i;
            } else if (array[i] < lo) {
                lo = array[i];
                minIndex = i;
            }
        }
        *minimum = lo;
        *maximum = hi;
    }
    // Zero gives minus infinity and a negative value NaN; nothing is filtered.
    template <typename T> static void ln(const T* source, T* destination, int count)
    {
        for (int i = 0; i < count; ++i)
            destination[i] = std::log(source[i]);
    }
    template <typename T> static void exp(const T* source, T* destination, int count)
    {
        for (int i = 0; i < count; ++i)
            destination[i] = std::exp(source[i]);
    }
    template <typename T> static void sin(const T* source, T* destination, int count)
    {
        for (int i = 0; i < count; ++i)
            destination[i] = std::sin(source[i]);
    }
    template <typename T> static void cos(const T* source, T* destination, int count)
    {
        for (int i = 0; i < count; ++i)
            destination[i] = std::cos(source[i]);
    }
    template <typename T> static void cosh(const T* source, T* destination, int count)
    {
        for (int i = 0; i < count; ++i)
            destination[i] = std::cosh(source[i]);
    }
    // Inputs outside -1 to 1 give NaN.
    template <typename T> static void acos(const T* source, T* destination, int count)
    {
        for (int i = 0; i < count; ++i)
            destination[i] = std::acos(source[i]);
    }
    // Inputs below 1 give NaN.
    template <typename T> static void acosh(const T* source, T* destination, int count)
    {
        for (int i = 0; i < count; ++i)
            destination[i] = std::acosh(source[i]);
    }
    template <typename T> static void square(const T* source, T* destination, int count)
    {
        for (int i = 0; i < count; ++i)
            destination[i] = source[i] * source[i];
    }
    template <typename T> static void squareRoot(const T* source, T* destination, int count)
    {
        for (int i = 0; i < count; ++i)
            destination[i] = std::sqrt(source[i]);
    }
    // Each element is computed from its own index rather than by repeated adding, so rounding
    // errors do not build up. Start 1, step 0.5 and count 3 give 1, 1.5, 2.
    template <typename T> static void slope(T* array, T start, T step, int count)
    {
        for (int i = 0; i < count; ++i)
            array[i] = std::fma(static_cast<T>(i), step, start);
    }
    // A null imaginary array stands for all zeros: real {1, 2} becomes {1, 0, 2, 0}. The
    // destination needs room for 2 * count elements.
    template <typename T> static void realToComplex(const T* real, const T* imaginary, T* destination, int count)
    {
        for (int i = 0; i < count; ++i) {
            destination[2 * i] = real[i];
            destination[2 * i + 1] = imaginary ? imaginary[i] : T(0);
        }
    }
    // A null imaginary array means that half is not wanted and is skipped.
    template <typename T> static void complexToReal(const T* source, T* real, T* imaginary, int count)
    {
        for (int i = 0; i < count; ++i) {
            real[i] = source[2 * i];
            if (imaginary)
                imaginary[i] = source[2 * i + 1];
        }
    }
    // Writes the squared magnitude of each pair, so (3, 4) gives 25. Source and destination may be
    // the same array, since the write at k never passes the reads at 2k.
    template <typename T> static void powerSpectrum(const T* source, T* destination, int pairs)
    {
        for (int k = 0; k < pairs; ++k)
            destination[k] = source[2 * k] * source[2 * k] + source[2 * k + 1] * source[2 * k + 1];
    }
    // The square root of what powerSpectrum() yields: (3, 4) gives 5.
    template <typename T> static void magnitude(const T* source, T* destination, int pairs)
    {
        for (int k = 0; k < pairs; ++k)
            destination[k] = std::sqrt(source[2 * k] * source[2 * k] + source[2 * k + 1] * source[2 * k + 1]);
    }
    // Multiplies the window into the array. Dividing the turn by count - 1 makes it symmetric with
    // both ends at zero: five elements are scaled by 0, 0.5, 1, 0.5, 0.
    template <typename T> static void windowHann(T* array, int count)
    {
        const double step = 2.0 * M_PI / (count - 1);
        for (int i = 0; i < count; ++i)
            array[i] *= static_cast<T>(0.5 * (1.0 - std::cos(step * i)));
    }
    template <typename T> static void deinterleave(const T* source, T* first, T* second, int count)
    {
        for (int k = 0; k < count; ++k) {
            first[k] = source[2 * k];
            second[k] = source[2 * k + 1];
        }
    }
    // Converts by a plain cast, so floating-point values going to an integer type lose their
    // fraction towards zero.
    template <typename From, typename To> static void convertType(const From* source, To* destination, int count)
    {
        for (int i = 0; i < count; ++i)
            destination[i] = static_cast<To>(source[i]);
    }
    // Full scale 1.0 becomes 32767 and -1.0 becomes -32767. The fraction is cut off, so 0.5 gives
    // 16383. Input must stay within full scale, because nothing clamps it.
    static void convertFloatToShort(const float* source, int16_t* destination, int count)
    {
        for (int i = 0; i < count; ++i)
            destination[i] = static_cast<int16_t>(static_cast<double>(source[i]) * 32767.0);
    }
    // Uses the same 32767 scale as convertFloatToShort(), so -32768 comes out slightly below -1.
    static void convertShortToFloat(const int16_t* source, float* destination, int count)
    {
        for (int i = 0; i < count; ++i)
            destination[i] = static_cast<float>(source[i] * (1.0 / 32767.0));
    }
    // Writes two values, the mean and then the sample standard deviation. For {1, 2, 3} the mean
    // is 2, the squares add up to 2, and 2 / (3 - 1) gives a deviation of 1.
    template <typename T> static void meanStdDev(const T* source, int count, T* destination)
    {
        T total = 0;
        for (int i = 0; i < count; ++i)
            total += source[i];
        const T mean = total / count;
        T squares = 0;
        // A second pass is needed because the deviations are taken from the finished mean.
        for (int i = 0; i < count; ++i)
            squares += (source[i] - mean) * (source[i] - mean);
        destination[0] = mean;
        destination[1] = std::sqrt(squares / (count - 1));
    }
};
