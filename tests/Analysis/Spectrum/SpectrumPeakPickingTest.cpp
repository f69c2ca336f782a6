#include "Analysis/Spectrum/SpectrumPeakPicking.h"

#include "Analysis/Spectrum/FrequencyBinMapping.h"
#include "Analysis/Display/LinLogConverter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

FFTPointsBase resolutionOf(int bins, double hzPerBin)
{
    FFTPointsBase resolution;
    resolution.initializeFrequencyTable(hzPerBin * 2 * bins, 2 * bins);
    return resolution;
}

SpectrumView viewOf(
    const std::vector<float>& data, const FFTPointsBase& resolution, const LinLogConverter* axis = nullptr)
{
    return SpectrumView { data.data(), static_cast<int32_t>(data.size()), &resolution, axis };
}

} // namespace

TEST(SpectrumPeakPicking, ParabolicInterpolationOfKnownPeaks)
{
    struct Case {
        std::vector<float> data;
        int bin;
        double frequency;
        double value;
    };
    const Case cases[] = {
        { { 0, 1, 3, 1, 0, 0 }, 2, 20.0, 3.0 },
        { { 0, 2, 3, 1, 0, 0 }, 2, 10.0 * (2.0 + 1.0 / -6.0), 3.0 + 1.0 / 24.0 },
        { { 0, 3, 3, 3, 0, 0 }, 2, 20.0, 3.0 }, // flat top: d = 0 keeps the bin
        { { 5, 1, 3, 1, 0, 0 }, 0, 0.0, 5.0 }, // the first bin is not interpolated
        { { 0, 1, 3, 1, 7, 0 }, 4, 40.0, 7.0 }, // nor the last two
    };
    for (const Case& c : cases) {
        const FFTPointsBase resolution = resolutionOf(static_cast<int>(c.data.size()), 10.0);
        const SpectrumPeak peak = interpolatePeak(c.data.data(), resolution, c.bin);
        EXPECT_NEAR(peak.first, c.frequency, 1e-4) << c.bin;
        EXPECT_NEAR(peak.second, c.value, 1e-5) << c.bin;
    }
}

TEST(SpectrumPeakPicking, InterpolationFindsTheTrueFrequencyOfAParabola)
{
    // A parabolic lobe around 37.3 bins: the vertex is recovered exactly.
    const FFTPointsBase resolution = resolutionOf(128, 5.0);
    std::vector<float> data(128);
    for (int k = 0; k < 128; ++k)
        data[k] = static_cast<float>(100.0 - (k - 37.3) * (k - 37.3));
    const SpectrumPeak peak = interpolatePeak(data.data(), resolution, 37);
    EXPECT_NEAR(peak.first, 37.3 * 5.0, 1e-3);
    EXPECT_NEAR(peak.second, 100.0, 1e-3);
}

TEST(SpectrumPeakPicking, CollectsPeaksInBinOrderAboveTheThreshold)
{
    //                            0  1  2  3  4  5  6  7  8  9 10 11 12 13
    const std::vector<float> data { 0, 4, 1, 1, 9, 2, 6, 6, 1, 0, 0, 5, 5, 5 };
    const FFTPointsBase resolution = resolutionOf(static_cast<int>(data.size()), 10.0);
    std::vector<SpectrumPeak> peaks;
    collectPeaks(data.data(), resolution, 1, 13, peaks, 0, 0.5f, 0.0f, 1e6f);
    ASSERT_EQ(peaks.size(), 4u);
    EXPECT_FLOAT_EQ(peaks[0].second, 4.0f + 1.0f / 56.0f);
    EXPECT_FLOAT_EQ(peaks[1].second, 9.0f + 1.0f / 120.0f);
    EXPECT_NEAR(peaks[2].first, 65.0f, 1e-3f); // the plateau climbs to its last bin, 7
    EXPECT_NEAR(peaks[3].first, 130.0f, 1e-3f); // a climb that reaches to ends at to

    peaks.clear();
    collectPeaks(data.data(), resolution, 1, 13, peaks, 2, 0.5f, 0.0f, 1e6f);
    EXPECT_EQ(peaks.size(), 2u);

    peaks.clear();
    collectPeaks(data.data(), resolution, 1, 13, peaks, 0, 0.5f, 30.0f, 80.0f);
    ASSERT_EQ(peaks.size(), 2u);

    peaks.clear();
    collectPeaks(data.data(), resolution, 1, 13, peaks, 0, 9.5f, 0.0f, 1e6f);
    EXPECT_TRUE(peaks.empty());
}

TEST(SpectrumPeakPicking, PlateauPeakIsItsLastBin)
{
    const std::vector<float> data { 1, 5, 5, 5, 1, 0, 0, 0 };
    const FFTPointsBase resolution = resolutionOf(8, 10.0);
    std::vector<SpectrumPeak> peaks;
    collectPeaks(data.data(), resolution, 0, 7, peaks, 0, 0.0f, 0.0f, 1e6f);
    ASSERT_EQ(peaks.size(), 1u);
    EXPECT_NEAR(peaks[0].first, 30.0f + 10.0f * (5.0f - 1.0f) / (2.0f * (5.0f - 10.0f + 1.0f)), 1e-4f);
}

TEST(SpectrumPeakPicking, StrongestPeaksComeFirst)
{
    const std::vector<float> data { 0, 4, 0, 9, 0, 6, 0, 0, 0 };
    const FFTPointsBase resolution = resolutionOf(9, 10.0);
    std::vector<SpectrumPeak> peaks { { 1.0f, 1.0f } };
    findStrongestPeaks(data.data(), resolution, 1, 8, 2, peaks, 0.0f, 0.0f, 1e6f);
    ASSERT_EQ(peaks.size(), 2u);
    EXPECT_FLOAT_EQ(peaks[0].second, 9.0f);
    EXPECT_GT(peaks[0].second, peaks[1].second);
    EXPECT_NEAR(peaks[0].first, 30.0f, 1e-3f);
    EXPECT_NEAR(peaks[1].first, 50.0f, 1e-3f);
    findStrongestPeaks(data.data(), resolution, 1, 8, 0, peaks, 0.0f, 0.0f, 1e6f);
    EXPECT_EQ(peaks.size(), 3u);
}

TEST(SpectrumPeakPicking, NearestPeaksAroundABin)
{
    //                            0  1  2  3  4  5  6  7  8
    const std::vector<float> data { 0, 3, 8, 3, 1, 2, 6, 2, 0 };
    const FFTPointsBase resolution = resolutionOf(9, 10.0);
    const SpectrumView view = viewOf(data, resolution);
    struct Case {
        int bin;
        int left;
        int right;
        int snapped;
    };
    for (const Case& c : { Case { 2, 2, 2, 2 }, Case { 4, 2, 6, 2 }, Case { 3, 2, 6, 2 }, Case { 5, 2, 6, 2 },
             Case { 0, 0, 2, 2 }, Case { 8, 6, 8, 6 } }) {
        int32_t left = -1;
        int32_t right = -1;
        ASSERT_TRUE(nearestPeaks(view, c.bin, left, right)) << c.bin;
        EXPECT_EQ(left, c.left) << c.bin;
        EXPECT_EQ(right, c.right) << c.bin;
        int32_t peakBin = -1;
        double frequency = 0.0;
        ASSERT_TRUE(snapToNearestPeak(view, c.bin, peakBin, frequency));
        EXPECT_EQ(peakBin, c.snapped) << c.bin; // without an axis the stronger side wins
        EXPECT_DOUBLE_EQ(frequency, c.snapped * 10.0);
    }
}

TEST(SpectrumPeakPicking, SnapWithAnAxisTakesTheNearerPeak)
{
    const std::vector<float> data { 0, 3, 8, 3, 1, 1, 1, 2, 6, 2, 0, 0 };
    const FFTPointsBase resolution = resolutionOf(12, 10.0);
    LinLogConverter axis(1.0);
    axis.setScaleMode(LinLogConverter::kLinear, false);
    axis.setPixelSize(120);
    axis.setRange(false, 0.0, 120.0);
    const SpectrumView view = viewOf(data, resolution, &axis);
    int32_t peakBin = -1;
    double frequency = 0.0;
    ASSERT_TRUE(snapToNearestPeak(view, 6, peakBin, frequency));
    EXPECT_EQ(peakBin, 8); // the weaker peak, but nearer
    float peakFrequency = 0.0f;
    float peakValue = 0.0f;
    ASSERT_TRUE(snapToNearestPeakInterpolated(view, 3, peakBin, frequency, peakFrequency, peakValue));
    EXPECT_EQ(peakBin, 2);
    EXPECT_NEAR(peakFrequency, 20.0f, 1e-4f);
    EXPECT_NEAR(peakValue, 8.0f, 1e-5f);
}

TEST(SpectrumPeakPicking, NonFiniteBinHasNoPeaks)
{
    const std::vector<float> data { 0, 3, std::numeric_limits<float>::quiet_NaN(), 3, 0, 0 };
    const FFTPointsBase resolution = resolutionOf(6, 10.0);
    int32_t left = 0;
    int32_t right = 0;
    EXPECT_FALSE(nearestPeaks(viewOf(data, resolution), 2, left, right));
}

class HoverReadout : public ::testing::Test {
protected:
    HoverReadout()
        : axis(1.0)
    {
        axis.setScaleMode(LinLogConverter::kLinear, false);
        axis.setPixelSize(16);
        axis.setRange(false, 0.0, 640.0);
        resolution = resolutionOf(64, 10.0); // four bins per display row
        mapping.setUp(64, 16, 10.0, axis);
    }

    LinLogConverter axis;
    FFTPointsBase resolution;
    FrequencyBinMapping mapping;
};

TEST_F(HoverReadout, StrongestBinInTheRowOfTheFrequency)
{
    std::vector<float> data(64, 1.0f);
    data[9] = 5.0f;
    data[10] = 5.0f;
    double row = 0.0;
    float value = 0.0f;
    int32_t shift = 7;
    EXPECT_EQ(strongestBinInRow(viewOf(data, resolution), mapping, 85.0, row, value, shift), 9);
    EXPECT_EQ(row, 2.0);
    EXPECT_EQ(value, 5.0f);
    EXPECT_EQ(shift, 0);
    // Above the last bin the last bin's row is used.
    data[62] = 3.0f;
    EXPECT_EQ(strongestBinInRow(viewOf(data, resolution), mapping, 1e5, row, value, shift), 62);
    EXPECT_EQ(row, 15.0);
}

TEST_F(HoverReadout, DescendingRowsShiftByMinusOne)
{
    axis.setInverted(true);
    mapping.setUp(64, 16, 10.0, axis);
    std::vector<float> data(64, 1.0f);
    data[21] = 4.0f;
    double row = 0.0;
    float value = 0.0f;
    int32_t shift = 0;
    EXPECT_EQ(strongestBinInRow(viewOf(data, resolution), mapping, 200.0, row, value, shift), 21);
    EXPECT_EQ(row, 10.0);
    EXPECT_EQ(shift, -1);
}

TEST_F(HoverReadout, SnapsToTheInterpolatedPeakOrKeepsTheStrongestBin)
{
    std::vector<float> data(64, 0.0f);
    data[8] = 1.0f;
    data[9] = 4.0f;
    data[10] = 2.0f;
    double frequency = 95.0;
    float value = 0.0f;
    double position = snapHoverToPeak(viewOf(data, resolution, &axis), mapping, frequency, true, value);
    const double expected = 10.0 * (9.0 + (1.0 - 2.0) / (2.0 * (1.0 - 8.0 + 2.0)));
    EXPECT_NEAR(frequency, expected, 1e-4);
    EXPECT_NEAR(value, 4.0 - 1.0 / (8.0 * -5.0), 1e-5);
    EXPECT_NEAR(position, expected / 40.0, 1e-4);

    frequency = 95.0;
    position = snapHoverToPeak(viewOf(data, resolution, &axis), mapping, frequency, false, value);
    EXPECT_DOUBLE_EQ(frequency, 90.0);
    EXPECT_DOUBLE_EQ(position, 90.0 / 40.0);
    EXPECT_DOUBLE_EQ(value, 4.0f);
    // Without an axis the position is the row.
    frequency = 95.0;
    EXPECT_DOUBLE_EQ(snapHoverToPeak(SpectrumView { data.data(), 64, &resolution, nullptr }, mapping,
                         frequency, false, value),
        2.0);

    for (int k = 8; k < 12; ++k)
        data[k] = std::numeric_limits<float>::quiet_NaN();
    frequency = 95.0;
    snapHoverToPeak(viewOf(data, resolution), mapping, frequency, true, value);
    EXPECT_DOUBLE_EQ(frequency, 80.0); // no peak to snap to: the row's first bin
}
