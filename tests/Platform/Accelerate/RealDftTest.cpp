/*
 * Checks the real DFT, in its interleaved and split forms, against a direct sum. Since n real
 * samples give n/2 + 1 bins of which the first and last are purely real, those two share one slot
 * and the result fits in n numbers. Forward output is twice the mathematical DFT, and the inverse
 * of the plain spectrum is n times the signal.
 */
#include "Platform/Accelerate/RealDft.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

using Accelerate::DftDirection;
using Accelerate::RealDft;

namespace {

// Direct DFT of a real signal: X[k] for k = 0 .. n/2.
std::vector<std::pair<double, double>> directDft(const std::vector<float>& x)
{
    const std::size_t n = x.size();
    // For real input the bins above n/2 are conjugates of those below, so n/2 + 1 of them describe
    // the whole spectrum.
    std::vector<std::pair<double, double>> bins(n / 2 + 1);
    for (std::size_t k = 0; k <= n / 2; ++k) {
        for (std::size_t j = 0; j < n; ++j) {
            const double angle = -2.0 * std::numbers::pi * double(k * j) / double(n);
            bins[k].first += x[j] * std::cos(angle);
            bins[k].second += x[j] * std::sin(angle);
        }
    }
    return bins;
}

std::vector<float> testSignal(int n)
{
    std::vector<float> x(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        x[i] = static_cast<float>(std::sin(0.37 * i) + 0.25 * std::cos(1.9 * i) + (i % 3) * 0.1);
    return x;
}

} // namespace

TEST(RealDft, SupportedLengthsFollowThePlatformRule)
{
    struct Case {
        int length;
        bool split;
        bool interleaved;
    };
    // The accepted lengths are 16 times 1, 3, 5, 15 or a larger power of two; 8 and 100 are not
    // multiples of 16. At 16384 and 32768 only the split form exists, so a caller of
    // createInterleaved must be ready for null at a length that create accepts.
    const Case cases[] = { { 16, true, true },       { 8, false, false },     { 48, true, true },
                           { 80, true, true },       { 240, true, true },     { 100, false, false },
                           { 0, false, false },      { -16, false, false },   { 8192, true, true },
                           { 16384, true, false },   { 32768, true, false } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        EXPECT_EQ(RealDft<float>::create(c.length, DftDirection::Forward) != nullptr, c.split);
        EXPECT_EQ(RealDft<float>::createInterleaved(c.length, DftDirection::Forward) != nullptr, c.interleaved);
    }
}

TEST(RealDft, ForwardIsThePackedSpectrumTimesTwoInBothForms)
{
    for (int n : { 16, 48, 1024 }) {
        SCOPED_TRACE(n);
        const std::vector<float> x = testSignal(n);
        const auto expected = directDft(x);
        const int half = n / 2;

        auto dft = RealDft<float>::create(n, DftDirection::Forward);
        ASSERT_TRUE(dft);
        std::vector<float> packed(static_cast<std::size_t>(n));
        dft->executeInterleaved(x.data(), packed.data());

        // The split form takes even samples as real parts and odd samples as imaginary parts: x0,
        // x1, x2, x3 become evens {x0, x2} and odds {x1, x3}.
        std::vector<float> evens(half), odds(half), re(half), im(half);
        for (int j = 0; j < half; ++j) {
            evens[j] = x[2 * j];
            odds[j] = x[2 * j + 1];
        }
        dft->execute({ evens.data(), odds.data() }, { re.data(), im.data() });

        // Rounding error grows with the sums, so the bound scales with n: 0.0016 for 16 points and
        // about 0.1 for 1024.
        const double tolerance = 1e-4 * n;
        EXPECT_NEAR(packed[0], 2 * expected[0].first, tolerance);
        // Slot 1 holds the real part of bin n/2, not the imaginary part of bin 0, which is zero.
        // The split form keeps the same value in im[0], which is why the loop below starts at 1.
        EXPECT_NEAR(packed[1], 2 * expected[half].first, tolerance);
        EXPECT_NEAR(re[0], 2 * expected[0].first, tolerance);
        EXPECT_NEAR(im[0], 2 * expected[half].first, tolerance);
        for (int k = 1; k < half; ++k) {
            EXPECT_NEAR(packed[2 * k], 2 * expected[k].first, tolerance);
            EXPECT_NEAR(packed[2 * k + 1], 2 * expected[k].second, tolerance);
            // The two forms are held ten times closer to each other than to the direct sum.
            EXPECT_NEAR(re[k], packed[2 * k], 1e-5 * n);
            EXPECT_NEAR(im[k], packed[2 * k + 1], 1e-5 * n);
        }
    }
}

TEST(RealDft, InverseOfAPackedSpectrumIsNTimesTheSignal)
{
    const int n = 64;
    const std::vector<float> x = testSignal(n);
    auto forward = RealDft<double>::create(n, DftDirection::Forward);
    auto inverse = RealDft<double>::create(n, DftDirection::Inverse);
    ASSERT_TRUE(forward && inverse);
    std::vector<double> signal(x.begin(), x.end()), spectrum(n), back(n);
    forward->executeInterleaved(signal.data(), spectrum.data());
    // Forward gives 2X. Without this halving the inverse would return 2n, here 128, times the
    // signal and not 64 times.
    for (double& v : spectrum)
        v *= 0.5; // the plain spectrum X
    inverse->executeInterleaved(spectrum.data(), back.data());
    for (int i = 0; i < n; ++i)
        EXPECT_NEAR(back[i], n * signal[i], 1e-9);

    // The split form agrees, even samples in the real parts.
    std::vector<double> re(n / 2), im(n / 2), outEven(n / 2), outOdd(n / 2);
    // The first slot again carries the two real bins, 0 and n/2, so it is copied apart from the
    // loop.
    re[0] = spectrum[0];
    im[0] = spectrum[1];
    for (int k = 1; k < n / 2; ++k) {
        re[k] = spectrum[2 * k];
        im[k] = spectrum[2 * k + 1];
    }
    inverse->execute({ re.data(), im.data() }, { outEven.data(), outOdd.data() });
    for (int j = 0; j < n / 2; ++j) {
        EXPECT_NEAR(outEven[j], n * signal[2 * j], 1e-9);
        EXPECT_NEAR(outOdd[j], n * signal[2 * j + 1], 1e-9);
    }
}

TEST(RealDft, UnalignedAndInPlaceArraysGiveTheSameResult)
{
    const int n = 256;
    const std::vector<float> x = testSignal(n);
    auto dft = RealDft<float>::create(n, DftDirection::Forward);
    std::vector<float> reference(n);
    dft->executeInterleaved(x.data(), reference.data());

    // One extra element lets the samples start at index 1, four bytes past the start of the
    // allocation.
    std::vector<float> shifted(n + 1);
    std::copy(x.begin(), x.end(), shifted.begin() + 1); // off the SIMD alignment
    std::vector<float> out(n);
    dft->executeInterleaved(shifted.data() + 1, out.data());
    // Exact equality: alignment must not change even the rounding of the result.
    EXPECT_EQ(out, reference);

    // Input and output are the same array here, so samples must not be overwritten before they are
    // used.
    std::vector<float> inPlace = x;
    dft->executeInterleaved(inPlace.data(), inPlace.data());
    EXPECT_EQ(inPlace, reference);
}
