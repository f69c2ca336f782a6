/*
 * Checks an FFT filter whose response holds each bin's gain twice, at 2 * bin and 2 * bin + 1, so
 * that fftSize floats describe fftSize / 2 bins. The response is either set directly or built from
 * the bands of a FrequencyFilterData. Some tests read the gains back, while others run signals
 * through overlapping frames that advance by half the FFT size and add into the output. At 44100
 * Hz and 4096 points a bin is about 10.77 Hz wide, which is where the bin numbers come from.
 */
#include "Analysis/Filters/SpectralFilter.h"

#include "Analysis/Filters/FrequencyFilterData.h"
#include "TestSupport/SignalGenerators.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

constexpr int kRate = 44100;
constexpr int kSize = 4096;

float gainOfBin(const SpectralFilter& filter, int bin)
{
    EXPECT_EQ(filter.response()[2 * bin], filter.response()[2 * bin + 1]);
    return filter.response()[2 * bin];
}

// Runs a whole signal through the filter frame by frame; the output lines up with the input.
std::vector<float> filterSignal(SpectralFilter& filter, const std::vector<float>& in)
{
    std::vector<float> out(in.size() + kSize, 0.0f);
    // The added zeros give the frames that cover the end of the input enough samples to be
    // complete, so its last samples are processed too. The extra output is cut off again below.
    std::vector<float> padded(in);
    padded.resize(in.size() + kSize, 0.0f);
    filter.processBuffer(padded, out, static_cast<int32_t>(padded.size()), true);
    out.resize(in.size());
    return out;
}

} // namespace

TEST(SpectralFilter, SilentUntilAResponseIsSet)
{
    SpectralFilter filter(kRate, kSize);
    const std::vector<float> tone = TestSupport::sine(1000.0, kRate, 4 * kSize);
    const std::vector<float> out = filterSignal(filter, tone);
    for (float v : out)
        ASSERT_EQ(v, 0.0f);
}

TEST(SpectralFilter, RoundsTheSizeUpToAPowerOfTwo)
{
    SpectralFilter filter(kRate, 3000);
    EXPECT_EQ(filter.fftSize(), 4096);
    EXPECT_EQ(filter.response().size(), 4096u);
}

struct BandCase {
    const char* name;
    bool inclusive;
    bool soloSecond;
    bool secondEnabled;
    // Expected gains at bins 92, 93, 185, 186, 187 and 1000.
    float expected[6];
};

class SpectralFilterBands : public ::testing::TestWithParam<BandCase> { };

TEST_P(SpectralFilterBands, BuildsTheResponseFromTheCountingBands)
{
    const BandCase& c = GetParam();
    FrequencyFilterData data(c.inclusive);
    data.addFilter(1000.0f, 2000.0f);
    data.filters[0].strength = c.inclusive ? 0.6f : 0.0f;
    data.addFilter(5000.0f, 6000.0f);
    data.filters[1].enabled = c.secondEnabled;
    data.filters[1].strength = c.inclusive ? 1.0f : 0.0f;
    // The pointer is taken after the last addFilter, so it stays right even if adding a band moves
    // the stored ones.
    if (c.soloSecond)
        data.soloFilter = &data.filters[1];
    SpectralFilter filter(kRate, kSize);
    filter.setFrequencyFilter(data);
    const int bins[6] = { 92, 93, 185, 186, 187, 1000 };
    for (int i = 0; i < 6; ++i)
        EXPECT_FLOAT_EQ(gainOfBin(filter, bins[i]), c.expected[i]) << c.name << " bin " << bins[i];
    // Bin 500 (about 5383 Hz) lies in the second band.
    const bool secondCounts = c.soloSecond || c.secondEnabled;
    const float inSecond = c.inclusive ? (secondCounts ? 1.0f : 0.0f) : (secondCounts ? 0.0f : 1.0f);
    EXPECT_FLOAT_EQ(gainOfBin(filter, 500), inSecond) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Modes, SpectralFilterBands,
    ::testing::Values(
        // Exclusive: bins 93 (from 92.88) .. 185 (below 186, from 185.76) are cut.
        BandCase { "exclusive", false, false, false, { 1, 0, 0, 1, 1, 1 } },
        // Inclusive: bins 93 .. 186 pass with the band's strength.
        BandCase { "inclusive", true, false, false, { 0, 0.6f, 0.6f, 0.6f, 0, 0 } },
        // A soloed band counts although disabled; the first band is then ignored.
        BandCase { "exclusiveSolo", false, true, false, { 1, 1, 1, 1, 1, 1 } },
        BandCase { "inclusiveSolo", true, true, false, { 0, 0, 0, 0, 0, 0 } },
        BandCase { "inclusiveBoth", true, false, true, { 0, 0.6f, 0.6f, 0.6f, 0, 0 } }),
    [](const auto& info) { return info.param.name; });

TEST(SpectralFilter, PassesEverythingWhenNoBandCounts)
{
    // Inclusive mode with no counting band must not turn into silence, although no band is there
    // to pass anything. A disabled band is treated like a missing one.
    for (bool inclusive : { false, true }) {
        for (bool withDisabledBand : { false, true }) {
            FrequencyFilterData data(inclusive);
            if (withDisabledBand) {
                data.addFilter(1000.0f, 2000.0f);
                data.filters[0].enabled = false;
            }
            SpectralFilter filter(kRate, kSize);
            filter.setFrequencyFilter(data);
            for (float gain : filter.response())
                ASSERT_EQ(gain, 1.0f) << inclusive << withDisabledBand;
        }
    }
}

TEST(SpectralFilter, OverlappingInclusiveBandsTakeTheLargerGain)
{
    FrequencyFilterData data(true);
    data.addFilter(1000.0f, 2000.0f);
    data.filters[0].strength = 0.3f;
    data.addFilter(1500.0f, 2500.0f);
    data.filters[1].strength = 0.8f;
    SpectralFilter filter(kRate, kSize);
    filter.setFrequencyFilter(data);
    // Bin 100 (about 1077 Hz) lies in the first band only, bin 170 (1830 Hz) in both and bin 220
    // (2369 Hz) in the second only. In the overlap the gain is 0.8, not the sum 1.1 or the product
    // 0.24.
    EXPECT_FLOAT_EQ(gainOfBin(filter, 100), 0.3f);
    EXPECT_FLOAT_EQ(gainOfBin(filter, 170), 0.8f);
    EXPECT_FLOAT_EQ(gainOfBin(filter, 220), 0.8f);
}

TEST(SpectralFilter, BandAboveNyquistMapsToTheLastBin)
{
    FrequencyFilterData data(true);
    // Both edges lie above 22050 Hz, so both are limited to bin 2047 and the band shrinks to that
    // one bin.
    data.addFilter(30000.0f, 40000.0f);
    SpectralFilter filter(kRate, kSize);
    filter.setFrequencyFilter(data);
    EXPECT_FLOAT_EQ(gainOfBin(filter, kSize / 2 - 1), 1.0f);
    EXPECT_FLOAT_EQ(gainOfBin(filter, kSize / 2 - 2), 0.0f);
}

TEST(SpectralFilter, CurvedBandIsZeroAtItsEdgesAndFullInTheMiddle)
{
    FrequencyFilterData data(true);
    data.useCurve = true;
    data.addFilter(1000.0f, 2000.0f); // bins 93 .. 186
    data.addFilter(3000.0f, 3000.0f); // a single bin
    SpectralFilter filter(kRate, kSize);
    filter.setFrequencyFilter(data);
    EXPECT_NEAR(gainOfBin(filter, 93), 0.0f, 1e-6);
    EXPECT_NEAR(gainOfBin(filter, 186), 0.0f, 1e-6);
    // The centre of bins 93 to 186 is 139.5, so bin 139 is half a bin off the peak and needs the
    // wider tolerance.
    EXPECT_NEAR(gainOfBin(filter, 139), 1.0f, 1e-3);
    // 3000 Hz falls on bin 279 at both edges. A curve position divided by that zero width would be
    // 0 / 0, hence the check for a finite gain.
    const float single = gainOfBin(filter, 279);
    EXPECT_TRUE(std::isfinite(single));
    EXPECT_GE(single, 0.0f);
    EXPECT_LE(single, 1.0f);
}

TEST(SpectralFilter, CutBandRemovesItsToneAndPassesAnotherWithoutPhaseShift)
{
    const std::vector<float> low = TestSupport::sine(1000.0, kRate, 12 * kSize, 0.4);
    const std::vector<float> high = TestSupport::sine(5000.0, kRate, 12 * kSize, 0.4, 0.7);
    std::vector<float> mix(low.size());
    for (std::size_t i = 0; i < mix.size(); ++i)
        mix[i] = low[i] + high[i];
    FrequencyFilterData data(false);
    data.addFilter(800.0f, 1200.0f);
    SpectralFilter filter(kRate, kSize);
    filter.setFrequencyFilter(data);
    const std::vector<float> out = filterSignal(filter, mix);
    // Past the first, incomplete frame the output is the passed tone, sample for sample.
    double error = 0.0;
    double level = 0.0;
    for (std::size_t i = kSize; i < out.size() - kSize; ++i) {
        // Comparing samples rather than levels makes this sensitive to phase. A delay of one
        // sample turns a 5000 Hz tone by about 0.71 radians, which alone would give a relative
        // error near 0.7.
        error += (out[i] - high[i]) * (out[i] - high[i]);
        level += high[i] * high[i];
    }
    EXPECT_LT(std::sqrt(error / level), 0.01);
}

TEST(SpectralFilter, AllPassResponseReturnsTheInput)
{
    const std::vector<float> noise = TestSupport::whiteNoise(8 * kSize, 0.5, 7);
    SpectralFilter filter(kRate, kSize);
    filter.setResponse(std::vector<float>(kSize, 1.0f));
    const std::vector<float> out = filterSignal(filter, noise);
    for (std::size_t i = kSize; i < out.size() - kSize; ++i)
        ASSERT_NEAR(out[i], noise[i], 2e-3) << i;
}

TEST(SpectralFilter, ProcessTakesTheFrameFromTwoHalves)
{
    const std::vector<float> noise = TestSupport::whiteNoise(kSize, 0.5, 3);
    SpectralFilter whole(kRate, kSize);
    SpectralFilter split(kRate, kSize);
    std::vector<float> response(kSize, 0.5f);
    whole.setResponse(response);
    split.setResponse(response);
    std::vector<float> a(kSize, 0.25f);
    std::vector<float> b(kSize, 0.25f);
    // With a null second pointer the whole frame is read from the first. The split call passes the
    // same samples as two halves, so the results must match exactly.
    whole.process(noise.data(), nullptr, a.data());
    split.process(noise.data(), noise.data() + kSize / 2, b.data());
    EXPECT_EQ(a, b);
    EXPECT_NE(a[10], 0.25f); // the tail on entry is added to
}

TEST(SpectralFilter, ProcessBufferConsumesWholeHops)
{
    SpectralFilter filter(kRate, 1024);
    filter.setResponse(std::vector<float>(1024, 1.0f));
    std::vector<float> in(2048, 0.1f);
    std::vector<float> out(2048, 5.0f);
    // The return value is the number of samples left over, not the number consumed. A count of
    // 1000 is less than one 1024-point frame, so all 1000 remain and only the first 512 outputs
    // are reset. With 1536, frames start at 0 and 512, two hops use 1024 samples and 512 remain;
    // output is written up to index 1535.
    EXPECT_EQ(filter.processBuffer(in, out, 1000, true), 1000);
    EXPECT_EQ(out[511], 0.0f);
    EXPECT_EQ(out[512], 5.0f); // nothing but the reset is written
    EXPECT_EQ(filter.processBuffer(in, out, 1536, true), 512);
    EXPECT_NE(out[1024], 5.0f);
    EXPECT_EQ(out[1536], 5.0f);
}
