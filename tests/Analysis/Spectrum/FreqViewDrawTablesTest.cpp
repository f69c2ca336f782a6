#include "Analysis/Spectrum/FreqViewDrawTables.h"
#include "Analysis/Spectrum/SpectrogramScreenParams.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

LinLogConverter axis(int mode, double minimum, double maximum, int pixels)
{
    LinLogConverter converter(1.0);
    converter.setScaleMode(mode, false);
    converter.setRange(false, minimum, maximum);
    converter.setPixelSize(pixels);
    return converter;
}

FreqViewDrawTables tablesFor(
    int32_t pixels, int32_t bins, int32_t sampleRate, const LinLogConverter& converter)
{
    FreqViewDrawTables tables;
    tables.initializeDrawTables(pixels, bins, sampleRate, converter, 0, 0);
    return tables;
}

std::vector<float> randomSpectrum(int32_t bins)
{
    std::mt19937 random(7);
    std::uniform_real_distribution<float> value(0.0f, 1.0f);
    std::vector<float> v(static_cast<size_t>(bins));
    for (float& x : v)
        x = value(random);
    return v;
}

// Single points carry their bin's value at its exact position; each grouped point carries the
// maximum of the bins that the axis puts on its pixel.
void expectPointsMatchTheBins(const FreqViewDrawTables& tables, const std::vector<float>& v)
{
    const auto& points = tables.linePoints();
    std::vector<float> out(points.size() + 1, -1.0f);
    ASSERT_EQ(tables.compressSpectrum(v.data(), out.data()), static_cast<int32_t>(points.size()));
    const int32_t singles = std::max(tables.interpolatedCount(), 0);
    const int32_t first = tables.firstBin();
    for (int32_t t = 0; t < singles; ++t) {
        EXPECT_EQ(points[t], tables.pixelPosition()[first + t]) << t;
        EXPECT_EQ(out[t], v[first + t]) << t;
    }
    const auto& index = tables.pixelIndex();
    for (size_t t = singles; t < points.size(); ++t) {
        const auto pixel = static_cast<int32_t>(points[t]);
        EXPECT_EQ(points[t], static_cast<float>(pixel));
        float expected = -1.0f;
        for (int32_t k = tables.gradientTable().boundaryBin; k <= tables.endBin(); ++k)
            if (index[k] == pixel)
                expected = std::max(expected, v[k]);
        EXPECT_EQ(out[t], expected) << "pixel " << pixel;
    }
}

} // namespace

TEST(FreqViewDrawTables, SparseLinearAxisGivesSingleBinsAtTheirExactPositions)
{
    // 100 Hz bins on 0.2 pixels per Hz: bin k lies at 20 k - 20.
    const FreqViewDrawTables tables = tablesFor(300, 32, 6400, axis(0, 100.0, 1600.0, 300));
    EXPECT_EQ(tables.interpolatedCount(), -1);
    EXPECT_EQ(tables.getPointBitmapDimensions(), std::make_pair(0, 0));
    const auto& points = tables.linePoints();
    ASSERT_EQ(points.size(), 16u);
    for (size_t t = 0; t < points.size(); ++t)
        EXPECT_NEAR(points[t], 20.0f * t, 1e-3f);

    std::vector<float> v(32);
    for (int k = 0; k < 32; ++k)
        v[k] = static_cast<float>(k);
    std::vector<float> out(points.size());
    ASSERT_EQ(tables.compressSpectrum(v.data(), out.data()), 16);
    for (size_t t = 0; t < out.size(); ++t)
        EXPECT_EQ(out[t], static_cast<float>(t + 1));
}

TEST(FreqViewDrawTables, LogarithmicAxisGivesSingleBinsLowAndOnePointPerPixelHigh)
{
    const FreqViewDrawTables tables = tablesFor(2000, 4096, 44100, axis(1, 50.0, 10000.0, 2000));
    const int32_t singles = tables.interpolatedCount();
    ASSERT_GT(singles, 10);
    const auto& points = tables.linePoints();
    const auto grouped = static_cast<int32_t>(points.size()) - singles;
    ASSERT_GT(grouped, 100);
    EXPECT_EQ(tables.getPointBitmapDimensions(), std::make_pair(singles, grouped));
    // Grouped points sit on consecutive pixels up to the end of the display.
    for (size_t t = singles + 1; t < points.size(); ++t)
        EXPECT_EQ(points[t], points[t - 1] + 1.0f);
    EXPECT_LE(points.back(), 2000.0f);
    expectPointsMatchTheBins(tables, randomSpectrum(4096));
}

TEST(FreqViewDrawTables, GroupsHoldTheMaximumOfTheirBins)
{
    struct Case {
        int mode;
        double minimum, maximum;
        int32_t pixels, bins, sampleRate;
    };
    const Case cases[] = {
        { 0, 1.0, 1024.0, 50, 1024, 2048 }, // about 20 bins per pixel (vector maximum)
        { 0, 1.0, 64.0, 16, 64, 128 }, // about 4 bins per pixel, grouped from the start
        { 1, 20.0, 20000.0, 800, 8192, 48000 }, // log axis over a large transform
        { 1, 100.0, 3000.0, 300, 2048, 44100 }, // log axis, coarse display
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pixels);
        const FreqViewDrawTables tables
            = tablesFor(c.pixels, c.bins, c.sampleRate, axis(c.mode, c.minimum, c.maximum, c.pixels));
        std::vector<float> v = randomSpectrum(c.bins);
        // A spike high on the axis (in the grouped part) must survive as its pixel's value.
        v[static_cast<size_t>(0.8 * c.maximum / (c.sampleRate / (2.0 * c.bins)))] = 5.0f;
        expectPointsMatchTheBins(tables, v);
        std::vector<float> out(tables.linePoints().size() + 1);
        tables.compressSpectrum(v.data(), out.data());
        EXPECT_EQ(*std::max_element(out.begin(), out.end()), 5.0f);
    }
}

TEST(FreqViewDrawTables, GroupedPartWithoutSingleBinsCountsItsPoints)
{
    // Dense linear axis: every bin within a pixel of the next, so no single-bin points; the
    // bitmap still holds one point per grouped pixel.
    const FreqViewDrawTables tables = tablesFor(16, 64, 128, axis(0, 1.0, 64.0, 16));
    EXPECT_EQ(tables.interpolatedCount(), 0);
    const auto count = static_cast<int32_t>(tables.linePoints().size());
    EXPECT_GE(count, 15);
    EXPECT_EQ(tables.getPointBitmapDimensions(), std::make_pair(0, count));
}

TEST(FreqViewDrawTables, EndPointsOffTheDisplayAreInterpolatedAtItsEdges)
{
    // Bin k at 20 k - 30: the first point lies at -10, the last at 310 on a 300-pixel display.
    const FreqViewDrawTables tables = tablesFor(300, 32, 6400, axis(0, 150.0, 1650.0, 300));
    const auto& points = tables.linePoints();
    ASSERT_EQ(points.size(), 17u);
    EXPECT_NEAR(points.front(), -10.0f, 1e-3f);
    EXPECT_NEAR(points.back(), 310.0f, 1e-3f);

    std::vector<float> v(32);
    for (int k = 0; k < 32; ++k)
        v[k] = static_cast<float>(k);
    std::vector<float> out(points.size());
    tables.compressSpectrum(v.data(), out.data());
    tables.interpolateEndPoints(out.data());
    EXPECT_NEAR(out.front(), 1.5f, 1e-4f);
    EXPECT_NEAR(out.back(), 16.5f, 1e-4f);
    EXPECT_NEAR(points.front(), -10.0f, 1e-3f); // positions stay
}

TEST(FreqViewDrawTables, PositiveModeKeepsThePreviousTables)
{
    FreqViewDrawTables tables = tablesFor(300, 32, 6400, axis(0, 100.0, 1600.0, 300));
    const std::vector<float> before = tables.linePoints();

    SpectrogramScreenParams params;
    params.displayCount = 2000;
    params.binCount = 4096;
    params.sampleRate = 44100.0;
    params.axis = axis(1, 50.0, 10000.0, 2000);
    params.mode = 1;
    params.peakCount = 3;
    tables.initializeDrawTables(params);
    EXPECT_EQ(tables.linePoints(), before);
    EXPECT_EQ(tables.peakCount(), 3);

    params.mode = 0;
    tables.initializeDrawTables(params);
    EXPECT_NE(tables.linePoints(), before);
}

TEST(FreqViewDrawTables, EmptyTablesWriteNothing)
{
    const FreqViewDrawTables tables;
    float out[2] = { 7.0f, 7.0f };
    const float v[2] = { 1.0f, 2.0f };
    EXPECT_EQ(tables.compressSpectrum(v, out), 0);
    EXPECT_EQ(out[0], 7.0f);
    EXPECT_EQ(tables.getPointBitmapDimensions(), std::make_pair(0, 0));
}
