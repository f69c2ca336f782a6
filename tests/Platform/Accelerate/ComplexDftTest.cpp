/*
 * Checks the complex DFT and the radix-2 transform against a direct sum over the same signal. The
 * tests also pin which lengths are accepted and that one pair of arrays can serve as input and
 * output.
 */
#include "Platform/Accelerate/ComplexDft.h"
#include "Platform/Accelerate/Radix2Setup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

using Accelerate::ComplexDft;
using Accelerate::DftDirection;

namespace {

// Evaluates X[k] as the sum of x[j] * e^(sign * 2 * pi * i * j * k / n), where sign -1 is the
// forward direction and +1 the inverse. There is no 1/n factor, so it matches unscaled transforms
// only.
std::vector<std::complex<double>> directDft(const std::vector<std::complex<double>>& x, double sign)
{
    const std::size_t n = x.size();
    std::vector<std::complex<double>> out(n);
    for (std::size_t k = 0; k < n; ++k)
        for (std::size_t j = 0; j < n; ++j)
            out[k] += x[j] * std::polar(1.0, sign * 2.0 * std::numbers::pi * double(k * j) / double(n));
    return out;
}

std::vector<std::complex<double>> testSignal(int n)
{
    std::vector<std::complex<double>> x(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        x[i] = { std::sin(0.3 * i) + 0.1 * i, std::cos(0.7 * i) };
    return x;
}

} // namespace

TEST(ComplexDft, RefusesLengthsThePlatformCannotSetUp)
{
    // The accepted lengths below are 8 times 1, 3, 5, 15 and 128. 1000 = 8 * 125 is refused
    // although it is a multiple of 8.
    for (int n : { 0, 4, 7, 100, 1000 })
        EXPECT_FALSE(ComplexDft<double>::create(n, DftDirection::Forward)) << n;
    for (int n : { 8, 24, 40, 120, 1024 })
        EXPECT_TRUE(ComplexDft<double>::create(n, DftDirection::Forward)) << n;
}

TEST(ComplexDft, BothDirectionsAreUnscaledDfts)
{
    const int n = 24;
    const auto x = testSignal(n);
    for (const auto& [direction, sign] :
         { std::pair { DftDirection::Forward, -1.0 }, std::pair { DftDirection::Inverse, 1.0 } }) {
        const auto expected = directDft(x, sign);
        auto dft = ComplexDft<double>::create(n, direction);
        ASSERT_TRUE(dft);
        std::vector<double> re(n), im(n);
        for (int i = 0; i < n; ++i) {
            re[i] = x[i].real();
            im[i] = x[i].imag();
        }
        dft->execute({ re.data(), im.data() }, { re.data(), im.data() }); // in place
        for (int k = 0; k < n; ++k) {
            EXPECT_NEAR(re[k], expected[k].real(), 1e-9);
            EXPECT_NEAR(im[k], expected[k].imag(), 1e-9);
        }
    }
}

TEST(Radix2Setup, TransformsInPlaceForEveryLengthUpToItsLimit)
{
    EXPECT_FALSE(Accelerate::Radix2Setup::create(-1));
    EXPECT_FALSE(Accelerate::Radix2Setup::create(25));
    auto setup = Accelerate::Radix2Setup::create(6);
    ASSERT_TRUE(setup);
    // One set-up made for 6 serves lengths 1, 8 and 64.
    for (int log2n : { 0, 3, 6 }) {
        const int n = 1 << log2n;
        const auto x = testSignal(n);
        const auto expected = directDft(x, -1.0);
        std::vector<float> re(n), im(n);
        for (int i = 0; i < n; ++i) {
            re[i] = static_cast<float>(x[i].real());
            im[i] = static_cast<float>(x[i].imag());
        }
        setup->fftZip({ re.data(), im.data() }, log2n, DftDirection::Forward);
        for (int k = 0; k < n; ++k) {
            EXPECT_NEAR(re[k], expected[k].real(), 1e-3);
            EXPECT_NEAR(im[k], expected[k].imag(), 1e-3);
        }
        // Starts from the forward result still held in re and im, so the round trip gives n times
        // the input. With n = 8, x[1].real() is about 0.3955 and comes back as about 3.164.
        setup->fftZip({ re.data(), im.data() }, log2n, DftDirection::Inverse);
        for (int i = 0; i < n; ++i)
            EXPECT_NEAR(re[i], n * x[i].real(), 1e-3 * n);
    }
    // A length beyond the set-up leaves the data alone.
    std::vector<float> re(128, 1.0f), im(128, 0.0f);
    // 7 means 128 points, above the limit of 6. A transform of all ones would put 128 in re[0] and
    // zeros elsewhere, so unchanged ones show that nothing ran.
    setup->fftZip({ re.data(), im.data() }, 7, DftDirection::Forward);
    EXPECT_EQ(re, std::vector<float>(128, 1.0f));
}
