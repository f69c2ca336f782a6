/*
 * Checks a power-of-two real FFT on a signal whose bins are known, then its round trip and its
 * behaviour for sizes it does not accept.
 */
#include "Analysis/Fft/Radix2FFT.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

TEST(Radix2FFT, ForwardPacksNyquistIntoBinZeroAndInverseGivesNTimesTheSignal)
{
    const std::size_t n = 32;
    Radix2FFT fft(n);
    ASSERT_TRUE(fft.isValid());
    std::vector<float> x(n);
    for (std::size_t i = 0; i < n; ++i)
        x[i] = static_cast<float>(0.5 + std::cos(2 * std::numbers::pi * 4 * i / n) + (i % 2 ? -0.25 : 0.25));
    // Sixteen complex values hold bins 0 to 16, because the real Nyquist value takes the imaginary
    // part of bin 0.
    std::vector<std::complex<float>> spectrum(n / 2);
    fft.forwardReal(x.data(), spectrum.data());
    EXPECT_NEAR(spectrum[0].real(), 0.5f * n, 1e-4);  // DC
    EXPECT_NEAR(spectrum[0].imag(), 0.25f * n, 1e-4); // Nyquist
    // The cosine of amplitude 1 at bin 4 gives n / 2 = 16; bin 5 must stay empty.
    EXPECT_NEAR(spectrum[4].real(), n / 2.0f, 1e-4);
    EXPECT_NEAR(std::abs(spectrum[5]), 0.0f, 1e-4);

    std::vector<float> back(n);
    fft.inverseReal(spectrum.data(), back.data());
    for (std::size_t i = 0; i < n; ++i)
        EXPECT_NEAR(back[i], n * x[i], 1e-3);
}

TEST(Radix2FFT, SizesThatAreNoPowerOfTwoAreNotValidAndTouchNothing)
{
    for (std::size_t n : { 0u, 1u, 3u, 100u }) {
        Radix2FFT fft(n);
        EXPECT_FALSE(fft.isValid()) << n;
        // One element more than n, so that n = 0 also has an element to inspect.
        std::vector<float> in(n + 1, 1.0f), out(n + 1, 9.0f);
        std::vector<std::complex<float>> spectrum(n / 2 + 1, { 9.0f, 9.0f });
        fft.forwardReal(in.data(), spectrum.data());
        fft.inverseReal(spectrum.data(), out.data());
        EXPECT_EQ(spectrum[0], std::complex<float>(9.0f, 9.0f));
        EXPECT_EQ(out[0], 9.0f);
    }
    Radix2FFT fft(3);
    // A later init with a valid size makes the object usable.
    fft.init(8);
    EXPECT_TRUE(fft.isValid());
}
