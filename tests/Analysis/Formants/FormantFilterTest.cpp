/*
 * Checks a two-pole resonator that rewrites samples in place as y = a * x + b * y1 + c * y2, where
 * y1 and y2 are the last two outputs. setParams sets target coefficients, and the next
 * filterFrames call glides to them from the previous ones, so a block's result depends on what ran
 * before it. Most cases start from settled(), which ends that glide before a sample is processed.
 * Expected values come from the coefficients themselves or from a second filter given the same
 * input.
 */
#include "Analysis/Formants/FormantFilter.h"

#include "TestSupport/SignalGenerators.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

namespace {

struct Coefficients {
    double a, b, c;
};

// Frequency and bandwidth go in as fractions of the sample rate, so 500 Hz at 44100 becomes about
// 0.01134.
Coefficients coefficientsFor(double rate, double frequency, double bandwidth)
{
    Coefficients k {};
    FormantFilter::calculateCoefficients(frequency / rate, bandwidth / rate, &k.a, &k.b, &k.c);
    return k;
}

// A filter whose coefficients already stand at the targets.
FormantFilter settled(int rate, double frequency, double bandwidth)
{
    FormantFilter filter;
    filter.setParams(rate, frequency, bandwidth, true);
    // The empty call finishes the glide without reading a sample, which is why a null pointer will
    // do. Without it the first real block would ramp up from the zero coefficients of a new
    // filter.
    filter.filterFrames(nullptr, 0);
    return filter;
}

std::vector<double> noise(size_t frames)
{
    const std::vector<float> samples = TestSupport::whiteNoise(frames, 0.5, 17);
    return std::vector<double>(samples.begin(), samples.end());
}

} // namespace

TEST(FormantFilter, DefaultBandwidth)
{
    // The tolerance of 0.005 matches the two decimals of these values; only the value at 0 Hz is
    // also compared exactly, further down.
    const std::pair<double, double> cases[]
        = { { 0.0, 42.0 }, { 500.0, 51.24 }, { 1000.0, 62.56 }, { 2000.0, 91.45 }, { 3000.0, 128.68 } };
    for (const auto& [frequency, bandwidth] : cases)
        EXPECT_NEAR(FormantFilter::calculateBandwidth(frequency), bandwidth, 0.005) << frequency;
    EXPECT_EQ(FormantFilter::calculateBandwidth(0.0), 42.0);
}

TEST(FormantFilter, CoefficientsAt500Hz)
{
    const Coefficients k = coefficientsFor(44100, 500, FormantFilter::calculateBandwidth(500));
    EXPECT_NEAR(k.a, 0.005067489, 5e-10);
    EXPECT_NEAR(k.b, 1.987659, 5e-7);
    EXPECT_NEAR(k.c, -0.9927263, 5e-8);
    // A sum of 1 means unity gain at 0 Hz: a constant input x settles at a * x / (1 - b - c) = x.
    EXPECT_NEAR(k.a + k.b + k.c, 1.0, 1e-15);
}

TEST(FormantFilter, ZeroBandwidthTakesTheDefault)
{
    // A bandwidth of 0 makes the filter take calculateBandwidth(frequency), here about 51.24 Hz.
    // Both filters must then agree bit for bit, not just closely.
    FormantFilter automatic = settled(44100, 500, 0.0);
    FormantFilter explicitWidth = settled(44100, 500, FormantFilter::calculateBandwidth(500));
    std::vector<double> x = noise(256);
    std::vector<double> y = x;
    automatic.filterFrames(x.data(), int(x.size()));
    explicitWidth.filterFrames(y.data(), int(y.size()));
    EXPECT_EQ(x, y);
}

TEST(FormantFilter, ResponseAtTheCentreFrequency)
{
    struct Case {
        int rate;
        double frequency;
        double bandwidth;
    };
    const Case cases[] = { { 44100, 500, 0 }, { 48000, 1200, 90 }, { 22050, 2500, 200 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frequency);
        // coefficientsFor needs the real width, while the filter below still gets the 0 from the
        // table and has to resolve it itself.
        const double bandwidth
            = c.bandwidth > 0 ? c.bandwidth : FormantFilter::calculateBandwidth(c.frequency);
        const Coefficients k = coefficientsFor(c.rate, c.frequency, bandwidth);
        // |H| of A / (1 - B z^-1 - C z^-2) on the unit circle at the centre.
        const double omega = 2.0 * std::numbers::pi * c.frequency / c.rate;
        const std::complex<double> z1 = std::polar(1.0, -omega);
        const double expected = k.a / std::abs(1.0 - k.b * z1 - k.c * z1 * z1);

        FormantFilter filter = settled(c.rate, c.frequency, c.bandwidth);
        const std::vector<float> tone = TestSupport::sine(c.frequency, c.rate, size_t(c.rate), 0.25);
        std::vector<double> x(tone.begin(), tone.end());
        filter.filterFrames(x.data(), int(x.size()));
        // Settled: the amplitude over the last quarter second.
        const std::vector<float> end(x.end() - c.rate / 4, x.end());
        // The rms of a sine times the root of 2 is its amplitude, and 0.25 is the amplitude of the
        // input. Three quarters of a second have passed by then, enough for the start-up transient
        // of even the narrowest case to die away.
        const double gain = TestSupport::rms(end) * std::sqrt(2.0) / 0.25;
        EXPECT_NEAR(gain, expected, 0.005 * expected);
        EXPECT_GT(gain, 1.0);
    }
}

TEST(FormantFilter, ConstantInputSettlesAtItself)
{
    // Shows the unity gain at 0 Hz in the time domain; 20000 samples leave far less than 1e-9 of
    // the transient.
    FormantFilter filter = settled(44100, 800, 0);
    std::vector<double> x(20000, 0.3);
    filter.filterFrames(x.data(), int(x.size()));
    EXPECT_NEAR(x.back(), 0.3, 1e-9);
}

TEST(FormantFilter, NewFilterPassesZerosUntilItIsSet)
{
    // Without setParams the coefficients are all zero, so the ones are replaced by zeros rather
    // than passed through.
    FormantFilter filter;
    std::vector<double> x(16, 1.0);
    filter.filterFrames(x.data(), int(x.size()));
    EXPECT_EQ(x, std::vector<double>(16, 0.0));
}

TEST(FormantFilter, FirstBlockGlidesFromThePreviousCoefficients)
{
    const Coefficients k = coefficientsFor(44100, 500, FormantFilter::calculateBandwidth(500));
    FormantFilter filter;
    filter.setParams(44100, 500, 0, true);
    double x[4] = { 1, 1, 1, 1 };
    // Sample i of an n-sample block uses the fraction i / n, so the targets are not reached within
    // the gliding block itself.
    filter.filterFrames(x, 4);
    // Fractions 0, 0.25, 0.5 and 0.75 of the way from all-zero coefficients.
    const double y0 = 0.0;
    const double y1 = 0.25 * k.a;
    // The c term is left out because it would multiply y0, which is zero.
    const double y2 = 0.5 * k.a + 0.5 * k.b * y1;
    const double y3 = 0.75 * k.a + 0.75 * k.b * y2 + 0.75 * k.c * y1;
    EXPECT_EQ(x[0], y0);
    EXPECT_DOUBLE_EQ(x[1], y1);
    EXPECT_DOUBLE_EQ(x[2], y2);
    EXPECT_DOUBLE_EQ(x[3], y3);

    // The next block runs at the targets throughout.
    double next[2] = { 1, 1 };
    filter.filterFrames(next, 2);
    // The history crosses the block border: y3 is the latest output and y2 the one before it.
    const double z0 = k.a + k.b * y3 + k.c * y2;
    EXPECT_DOUBLE_EQ(next[0], z0);
    EXPECT_DOUBLE_EQ(next[1], k.a + k.b * z0 + k.c * y3);
}

TEST(FormantFilter, EmptyCallEndsTheGlideAndKeepsTheHistory)
{
    const Coefficients k = coefficientsFor(44100, 700, 80);
    FormantFilter filter;
    filter.setParams(44100, 700, 80, true);
    double untouched = 5.0;
    // Neither a zero nor a negative count may touch the sample, but the first empty call still
    // completes the glide. Otherwise x[0] below would be 0 instead of k.a.
    filter.filterFrames(&untouched, 0);
    filter.filterFrames(&untouched, -3);
    EXPECT_EQ(untouched, 5.0);
    double x[2] = { 1, 1 };
    filter.filterFrames(x, 2);
    EXPECT_DOUBLE_EQ(x[0], k.a);
    // Only one earlier output exists here, so the c term still multiplies zero.
    EXPECT_DOUBLE_EQ(x[1], k.a + k.b * k.a);
}

TEST(FormantFilter, OneSampleBlockUsesTheGlideStart)
{
    const Coefficients first = coefficientsFor(44100, 700, 80);
    const Coefficients second = coefficientsFor(44100, 1400, 120);
    FormantFilter filter = settled(44100, 700, 80);
    double x[2] = { 1, 1 };
    // The two outputs replace the input and become the history, x[1] being the newer one.
    filter.filterFrames(x, 2);
    filter.setParams(44100, 1400, 120, true);
    double one = 0.5;
    filter.filterFrames(&one, 1);
    // A block of one sample has only the fraction 0, so it runs entirely on the old coefficients,
    // although the new targets are already set.
    EXPECT_DOUBLE_EQ(one, first.a * 0.5 + first.b * x[1] + first.c * x[0]);
    // The history moved on by one sample; the targets are now the glide start.
    double two = 0.0;
    // A zero input removes the a term and leaves only the feedback, which must use the second set
    // in full.
    filter.filterFrames(&two, 1);
    EXPECT_DOUBLE_EQ(two, second.b * one + second.c * x[1]);
}

TEST(FormantFilter, BlockSplitsGiveTheSameOutput)
{
    const std::vector<double> input = noise(2000);
    FormantFilter whole = settled(44100, 600, 70);
    std::vector<double> expected = input;
    whole.filterFrames(expected.data(), int(expected.size()));

    const std::vector<int> splits[]
        = { { 1, 1, 1, 1997 }, { 7, 100, 1, 892, 1000 }, std::vector<int>(2000, 1) };
    for (const std::vector<int>& split : splits) {
        // The filter has to be settled first, because a glide is spread over the block length and
        // would make the output depend on the split.
        FormantFilter pieces = settled(44100, 600, 70);
        std::vector<double> out = input;
        int at = 0;
        for (int n : split) {
            pieces.filterFrames(out.data() + at, n);
            at += n;
        }
        // Guards the table above: each split has to cover the whole input before the outputs can
        // be compared.
        ASSERT_EQ(at, 2000);
        EXPECT_EQ(out, expected);
    }
}

TEST(FormantFilter, DisabledFilterKeepsEverything)
{
    const std::vector<double> first = noise(300);
    // The reversed noise makes the second block differ from the first, so mixing them up would
    // show.
    const std::vector<double> second(first.rbegin(), first.rend());

    FormantFilter reference = settled(44100, 900, 100);
    std::vector<double> a = first;
    std::vector<double> b = second;
    reference.filterFrames(a.data(), int(a.size()));
    reference.filterFrames(b.data(), int(b.size()));

    FormantFilter paused = settled(44100, 900, 100);
    std::vector<double> c = first;
    paused.filterFrames(c.data(), int(c.size()));
    // While disabled, the filter leaves samples as they are and freezes its history and
    // coefficients. Switched on again with the same parameters, it must continue as if the blocks
    // in between had not happened, which the reference shows by running straight on.
    paused.setParams(44100, 900, 100, false);
    std::vector<double> passed = first;
    paused.filterFrames(passed.data(), int(passed.size()));
    paused.filterFrames(passed.data(), 0);
    EXPECT_EQ(passed, first);
    paused.setParams(44100, 900, 100, true);
    std::vector<double> d = second;
    paused.filterFrames(d.data(), int(d.size()));
    EXPECT_EQ(d, b);
}

TEST(FormantFilter, SampleRateBelowOneIsIgnored)
{
    FormantFilter filter = settled(44100, 900, 100);
    FormantFilter reference = settled(44100, 900, 100);
    // The whole call is dropped, not just the rate: the filter keeps 900 Hz and a width of 100
    // instead of moving to 500 Hz.
    filter.setParams(0, 500, 0, true);
    filter.setParams(-44100, 500, 0, true);
    std::vector<double> x = noise(64);
    std::vector<double> y = x;
    filter.filterFrames(x.data(), int(x.size()));
    reference.filterFrames(y.data(), int(y.size()));
    EXPECT_EQ(x, y);
    // Equality alone would also hold for infinities on both sides.
    for (double v : x)
        EXPECT_TRUE(std::isfinite(v));
}
