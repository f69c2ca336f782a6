/*
 * Runs the complex Fourier transforms through their common interface and checks size, scaling,
 * direction and the handling of unusable input. Arrays hold real and imaginary parts in turn, so n
 * points take 2n doubles. A back end is created for a size, can be initialised again for another
 * one, and then transforms from one array into another.
 */
#include "Analysis/Fft/ComplexFFT_d.h"
#include "Analysis/Fft/ComplexFFT_d_Accelerate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

TEST(ComplexFFT_d, EveryBackEndTransformsTheExactSizeWithItsScaling)
{
    struct Case {
        ComplexFFT_d::Implementation type;
        int points;
    };
    const Case cases[] = { { ComplexFFT_d::kDefault, 100 },  { ComplexFFT_d::kDefault, 64 },
                           { ComplexFFT_d::kKiss, 100 },     { ComplexFFT_d::kKiss, 64 },
                           { ComplexFFT_d::kAccelerate, 7 }, { ComplexFFT_d::kAccelerate, 120 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << ComplexFFT_d::fftTypeName(c.type) << " " << c.points);
        const int n = c.points;
        for (bool normalize : { true, false }) {
            auto fft = ComplexFFT_d::create(n, c.type, normalize);
            ASSERT_TRUE(fft);
            // The output starts at 5 so that an element the transform fails to write shows up. A
            // constant input of 1 must put its sum n in bin 0, or 1 when normalised, and nothing
            // elsewhere.
            std::vector<double> in(2 * n, 0.0), out(2 * n, 5.0);
            for (int i = 0; i < n; ++i)
                in[2 * i] = 1.0;
            fft->transform(in.data(), out.data());
            EXPECT_NEAR(out[0], normalize ? 1.0 : n, 1e-9);
            for (int i = 1; i < 2 * n; ++i)
                EXPECT_NEAR(out[i], 0.0, 1e-9);
        }
        // A complex exponential at bin 3 lands in bin 3 alone, forward sign.
        auto fft = ComplexFFT_d::create(n, c.type, false);
        std::vector<double> in(2 * n), out(2 * n);
        for (int i = 0; i < n; ++i) {
            // With the opposite sign in the transform the peak would land in bin n - 3 instead.
            const auto z = std::polar(1.0, 2 * std::numbers::pi * 3 * i / n);
            in[2 * i] = z.real();
            in[2 * i + 1] = z.imag();
        }
        fft->transform(in.data(), out.data());
        for (int k = 0; k < n; ++k)
            EXPECT_NEAR(out[2 * k], k == 3 % n ? n : 0.0, 1e-9 * n);
    }
}

TEST(ComplexFFT_d, UnsupportedPlatformSizesFallBackToKissfft)
{
    ComplexFFT_d_Accelerate fft;
    EXPECT_TRUE(fft.init(100, false));
    EXPECT_TRUE(fft.usesFallback());
    // The same object is initialised again, so the choice of the fallback must be made anew for
    // each size and not stick from the first.
    EXPECT_TRUE(fft.init(128, false));
    EXPECT_FALSE(fft.usesFallback());
}

TEST(ComplexFFT_d, RefusesNoPointsAndIgnoresMissingArrays)
{
    for (auto type : { ComplexFFT_d::kAccelerate, ComplexFFT_d::kKiss }) {
        auto fft = ComplexFFT_d::create(0, type);
        ASSERT_TRUE(fft);
        EXPECT_FALSE(fft->init(0, false));
        EXPECT_FALSE(fft->init(-4, false));
        std::vector<double> in(8, 1.0), out(8, 5.0);
        // After a refused size the transform does nothing, and the output keeps its 5s.
        fft->transform(in.data(), out.data());
        EXPECT_EQ(out, std::vector<double>(8, 5.0));
        // Four points fill the arrays of 8 doubles exactly, so from here on only the null pointers
        // can stop the transform.
        fft->init(4, false);
        fft->transform(nullptr, out.data());
        fft->transform(in.data(), nullptr);
        EXPECT_EQ(out, std::vector<double>(8, 5.0));
    }
    EXPECT_FALSE(ComplexFFT_d::create(8, ComplexFFT_d::kIA_c));
    EXPECT_STREQ(ComplexFFT_d::fftTypeName(5), "kH_c");
    EXPECT_STREQ(ComplexFFT_d::fftTypeName(6), "unknown complex fft type");
}
