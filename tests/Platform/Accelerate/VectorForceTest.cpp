/*
 * Runs the array versions of log, sin, cos and exp over evenly spaced inputs and compares each
 * element with the scalar function. A table of function pointers drives one loop per precision;
 * the float test writes to a second array, while the double test overwrites its input.
 */
#include "Platform/Accelerate/VectorForce.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace {

// Both ends are included: n = 5 from -8 to 8 gives -8, -4, 0, 4, 8. For n = 1 the divisor is 1 in
// place of 0, which avoids 0/0 and gives lo.
template <typename T> std::vector<T> spread(std::size_t n, T lo, T hi)
{
    std::vector<T> x(n);
    for (std::size_t i = 0; i < n; ++i)
        x[i] = lo + (hi - lo) * static_cast<T>(i) / static_cast<T>(n > 1 ? n - 1 : 1);
    return x;
}

} // namespace

// Every length, tails included, against the scalar library within a few units in the last place.
TEST(VectorForce, FloatFunctionsMatchTheScalarLibrary)
{
    struct Case {
        const char* name;
        void (*vector)(float*, const float*, std::size_t);
        // The pointer type selects the float overload of std::log and the others.
        float (*scalar)(float);
        float lo, hi;
    };
    const Case cases[] = {
        { "log", Accelerate::Force::vvlogf, std::log, 0.001f, 10.0f },
        { "sin", Accelerate::Force::vvsinf, std::sin, -8.0f, 8.0f },
        { "cos", Accelerate::Force::vvcosf, std::cos, -8.0f, 8.0f },
        { "exp", Accelerate::Force::vvexpf, std::exp, -10.0f, 10.0f },
    };
    for (const Case& c : cases) {
        for (std::size_t n : { 1u, 3u, 4u, 5u, 77u }) {
            const std::vector<float> x = spread(n, c.lo, c.hi);
            // No function here returns -100 on its range, so an element left unwritten fails the
            // comparison.
            std::vector<float> y(n, -100.0f);
            c.vector(y.data(), x.data(), n);
            // The bound is absolute up to magnitude 1 and relative above it: for exp(10), about
            // 22026, it allows about 0.009.
            for (std::size_t i = 0; i < n; ++i)
                EXPECT_NEAR(y[i], c.scalar(x[i]), 4e-7f * std::fmax(1.0f, std::fabs(c.scalar(x[i])))) << c.name << " " << x[i];
        }
    }
}

TEST(VectorForce, DoubleFunctionsWorkInPlace)
{
    struct Case {
        const char* name;
        void (*vector)(double*, const double*, std::size_t);
        double (*scalar)(double);
    };
    const Case cases[] = {
        { "log", Accelerate::Force::vvlog, std::log },
        { "sin", Accelerate::Force::vvsin, std::sin },
        { "cos", Accelerate::Force::vvcos, std::cos },
        { "exp", Accelerate::Force::vvexp, std::exp },
    };
    for (const Case& c : cases) {
        for (std::size_t n : { 1u, 2u, 3u, 64u }) {
            const std::vector<double> x = spread(n, 0.01, 7.5);
            // x stays untouched because the expected values are computed from it after y has been
            // overwritten.
            std::vector<double> y = x;
            c.vector(y.data(), y.data(), n);
            for (std::size_t i = 0; i < n; ++i)
                EXPECT_NEAR(y[i], c.scalar(x[i]), 1e-15 * std::fmax(1.0, std::fabs(c.scalar(x[i])))) << c.name << " " << x[i];
        }
    }
}
