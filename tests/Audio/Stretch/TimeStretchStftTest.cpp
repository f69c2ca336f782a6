/*
 * Checks the short-time Fourier layer under the time stretch, from the choice of transform size up
 * to a full round trip. HalfBinRealFFT_s is compared with a directly computed sum, and
 * TimeStretchStft is then driven by hand as a caller would: write samples into the input rings,
 * advance the write position, analyse, synthesise, and read the output divided by the summed
 * window products. Positions and window products are shared by the channels, so they advance once
 * per frame, after each channel has been handled.
 */
#include "Audio/Stretch/TimeStretchStft.h"
#include "Audio/Playback/HalfBinRealFFT_s.h"
#include "TestSupport/SignalGenerators.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

TEST(TimeStretchStft, FftSizeIsAPowerOfTwoTimesOneThreeOrFive)
{
    // Each size is at least the block length. A block of 700 fits into 768, which is 3 * 256,
    // while 800 is too long for that and goes to 1024.
    const std::pair<int, int> cases[]
        = { { 1, 4 }, { 4, 4 }, { 5, 8 }, { 100, 128 }, { 700, 768 }, { 800, 1024 }, { 960, 1024 },
              { 1000, 1024 }, { 2646, 3072 }, { 5292, 6144 }, { 5760, 6144 }, { 11520, 12288 } };
    for (const auto& [block, fft] : cases)
        EXPECT_EQ(TimeStretchStft::fftSizeFor(block), fft) << block;
}

TEST(HalfBinRealFFT_s, MatchesTheDirectSumAndInvertsToNTimesTheInput)
{
    for (const int n : { 4, 8, 12, 20, 96, 160, 768 }) {
        HalfBinRealFFT_s fft;
        ASSERT_TRUE(fft.init(n)) << n;
        const std::vector<float> x = TestSupport::whiteNoise(static_cast<size_t>(n), 0.5, 7);
        std::vector<std::complex<float>> bands(static_cast<size_t>(n / 2));
        fft.forward(x.data(), bands.data());
        for (int k = 0; k < n / 2; ++k) {
            // The reference is the plain definition with frequencies at k + 0.5. Shifted by half a
            // bin, the n / 2 bands are all complex, with no separate real-valued band at zero or
            // at half the sample rate.
            std::complex<double> sum;
            for (int i = 0; i < n; ++i)
                sum += static_cast<double>(x[static_cast<size_t>(i)])
                    * std::polar(1.0, -2.0 * std::numbers::pi * (k + 0.5) * i / n);
            ASSERT_NEAR(bands[static_cast<size_t>(k)].real(), sum.real(), 1e-4 * n) << n << " band " << k;
            ASSERT_NEAR(bands[static_cast<size_t>(k)].imag(), sum.imag(), 1e-4 * n) << n << " band " << k;
        }
        std::vector<float> back(static_cast<size_t>(n));
        fft.inverse(bands.data(), back.data());
        // The inverse isn't normalised: a round trip returns n times the input, so callers have to
        // divide. The tolerance grows with n for the same reason.
        for (int i = 0; i < n; ++i)
            ASSERT_NEAR(back[static_cast<size_t>(i)], n * x[static_cast<size_t>(i)], 1e-4 * n)
                << n << " at " << i;
    }
    HalfBinRealFFT_s odd;
    EXPECT_FALSE(odd.init(14));
}

TEST(TimeStretchStft, ImpulseAtTheWindowPeakGivesThePeakInEveryBand)
{
    TimeStretchStft stft;
    // The last argument is one more than the interval set in the next line, as in the round trip
    // below.
    stft.configure(1, 1, 40, 11);
    stft.setInterval(10);
    stft.reset(1.0f);
    const int offset = stft.analysisOffset();
    EXPECT_EQ(offset, 20);
    // The block ends at the newest sample: block index i sits at writePosition - 40 + i.
    const int at = (stft.input().writePosition - 40 + offset) % stft.inputLength();
    stft.inputRing(0)[at] = 1.0f;
    stft.analyse(0, 0);
    // Phases are measured from the analysis offset. An impulse exactly there has phase zero in
    // every band, leaving the window's value as the real part and nothing in the imaginary part.
    for (int k = 0; k < stft.bands(); ++k) {
        EXPECT_NEAR(stft.spectrum(0)[k].real(), stft.analysisWindow()[static_cast<size_t>(offset)], 1e-6);
        EXPECT_NEAR(stft.spectrum(0)[k].imag(), 0.0, 1e-6);
    }
}

TEST(TimeStretchStft, AnalysisAndSynthesisReconstructTheInput)
{
    struct Case {
        int block;
        int interval;
    };
    // The blocks of 30 with interval 8 matter because the interval doesn't divide the block, so
    // the overlapping windows don't add up to a constant and the division below has to even them
    // out.
    for (const Case c :
        { Case { 40, 10 }, Case { 48, 12 }, Case { 30, 8 }, Case { 100, 25 }, Case { 5292, 1323 } }) {
        TimeStretchStft stft;
        stft.configure(2, 2, c.block, c.interval + 1);
        stft.setInterval(c.interval);
        stft.reset(1.0f);
        // Enough hops to get well past the start: for 40 and 10 it is 24 hops or 240 frames, while
        // the comparison begins at frame 70.
        const int hops = 12 + 3 * c.block / c.interval;
        const auto total = static_cast<size_t>(hops * c.interval);
        const std::vector<std::vector<float>> in
            = { TestSupport::whiteNoise(total, 0.5, 3), TestSupport::sine(440.0, 44100.0, total) };
        std::vector<std::vector<float>> out(2, std::vector<float>(total));
        size_t written = 0;
        for (int hop = 0; hop < hops; ++hop) {
            for (int k = 0; k < c.interval; ++k, ++written) {
                for (int ch = 0; ch < 2; ++ch)
                    stft.inputRing(ch)[stft.input().writePosition] = in[static_cast<size_t>(ch)][written];
                stft.input().writePosition = (stft.input().writePosition + 1) % stft.inputLength();
            }
            for (int ch = 0; ch < 2; ++ch) {
                stft.analyse(ch, 0);
                stft.synthesise(ch);
            }
            for (int k = 0; k < c.interval; ++k) {
                const int r = stft.output().readPosition;
                // Overlapping blocks add up in the ring weighted by both windows, and the summed
                // products at the same position undo that weight. It has to be read before
                // moveOutput passes the position.
                for (int ch = 0; ch < 2; ++ch)
                    out[static_cast<size_t>(ch)][static_cast<size_t>(hop * c.interval + k)]
                        = stft.outputRing(ch)[r] / stft.output().windowProducts[static_cast<size_t>(r)];
                stft.moveOutput(1);
            }
        }
        // Output m is input m - (block - interval).
        const int delay = c.block - c.interval;
        for (int ch = 0; ch < 2; ++ch) {
            // Starting one block later than the delay compares only input that follows the first
            // full block, so the prefill of the reset has no part in it.
            for (size_t m = static_cast<size_t>(c.block + delay); m < total; ++m)
                ASSERT_NEAR(out[static_cast<size_t>(ch)][m],
                    in[static_cast<size_t>(ch)][m - static_cast<size_t>(delay)], 2e-4)
                    << c.block << "/" << c.interval << " channel " << ch << " at " << m;
        }
    }
}

TEST(TimeStretchStft, ResetPrefillsATenthOfTheSteadySum)
{
    TimeStretchStft stft;
    stft.configure(1, 1, 40, 11);
    stft.setInterval(10);
    stft.reset(0.1f);
    EXPECT_EQ(stft.output().readPosition, 10);
    EXPECT_EQ(stft.input().writePosition, 40);
    const std::vector<float>& w = stft.synthesisWindow();
    for (int i = 0; i < 40; ++i) {
        // The factor 0.1 given to reset scales the sum that regular running would reach. A passed
        // position holds 1e-30 instead of zero, so dividing by it stays finite.
        const float value = stft.output().windowProducts[static_cast<size_t>(i)];
        if (i < 10) {
            // Passed by the reset's move of one interval.
            EXPECT_EQ(value, 1e-30f) << i;
            continue;
        }
        // The products of this block and of every later block still to overlap position i.
        double sum = 0.0;
        // Position 25 is covered by this block at 25 and by the next one at 35; later blocks start
        // beyond it. Position 15 would have three terms.
        for (int j = i; j < 40; j += 10)
            sum += static_cast<double>(w[static_cast<size_t>(j)]) * w[static_cast<size_t>(j)] * 64.0;
        EXPECT_NEAR(value, 0.1 * sum, 1e-5 * sum + 1e-12) << i;
    }
}
