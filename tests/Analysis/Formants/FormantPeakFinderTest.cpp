/*
 * Checks a search for peaks and shoulders in a dB spectrum. A finder belongs to one grid, and
 * analyze expects one value per bin; it returns the number of bins found, which can then be read
 * as peaks, shoulders or both together. The static curvature helpers are tested apart from this
 * with short hand-written sequences.
 */
#include "Analysis/Formants/FormantPeakFinder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

FFTPointsBase grid44k()
{
    FFTPointsBase grid;
    // 4096 points give 2048 bins about 10.77 Hz apart.
    grid.initializeFrequencyTable(44100.0, 4096);
    return grid;
}

std::vector<float> bumps(
    const FFTPointsBase& grid, const std::vector<double>& centres, double height, double sigma)
{
    std::vector<float> db(static_cast<size_t>(grid.numBins), -30.0f);
    for (int k = 0; k < grid.numBins; ++k) {
        for (const double c : centres) {
            const double x = (k * grid.binWidth - c) / sigma;
            // Bumps are added to the floor of -30 dB, so neighbours would sum where they overlap.
            db[static_cast<size_t>(k)] += static_cast<float>(height * std::exp(-0.5 * x * x));
        }
    }
    return db;
}

} // namespace

TEST(FormantPeakFinder, OneBumpGivesOnePeakAtItsCentre)
{
    const FFTPointsBase grid = grid44k();
    ASSERT_EQ(grid.numBins, 2048);
    FormantPeakFinder finder(grid);
    const int32_t found = finder.analyze(bumps(grid, { 1000.0 }, 20.0, 100.0));
    EXPECT_EQ(found, static_cast<int32_t>(finder.all().size()));
    ASSERT_EQ(finder.peaks().size(), 1u);
    const int32_t peak = finder.peaks()[0];
    // Centres seldom fall on a bin: 1000 Hz lies at 92.9 bins, so one bin of deviation is allowed.
    EXPECT_NEAR(peak * grid.binWidth, 1000.0, grid.binWidth);
    // The slope changes sign between entries peak - 1 and peak, which ties the reported bin to the
    // indexing of slope().
    EXPECT_GT(finder.slope()[peak - 1], 0.0f);
    EXPECT_LT(finder.slope()[peak], 0.0f);
    for (const int32_t s : finder.shoulders())
        EXPECT_NE(s, peak);
}

TEST(FormantPeakFinder, FiveBumpsGiveFivePeaksInOrder)
{
    const FFTPointsBase grid = grid44k();
    FormantPeakFinder finder(grid);
    // The centres are more than 12 sigmas apart, so each bump keeps its own maximum.
    const std::vector<double> centres { 500.0, 1500.0, 2500.0, 3500.0, 4500.0 };
    finder.analyze(bumps(grid, centres, 20.0, 80.0));
    ASSERT_EQ(finder.peaks().size(), centres.size());
    for (size_t i = 0; i < centres.size(); ++i)
        EXPECT_NEAR(finder.peaks()[i] * grid.binWidth, centres[i], grid.binWidth);
}

TEST(FormantPeakFinder, AFallingSpectrumHasNoPeakButMayHaveAShoulder)
{
    const FFTPointsBase grid = grid44k();
    // -1 dB per kHz, bending between 1950 and 2050 Hz into -50 dB per kHz.
    std::vector<float> db(static_cast<size_t>(grid.numBins));
    double level = 0.0;
    for (int k = 0; k < grid.numBins; ++k) {
        const double x = std::clamp((k * grid.binWidth - 1950.0) / 100.0, 0.0, 1.0);
        // Summing the slope per bin gives a level that falls at each step and so has no maximum.
        // The factor x * x * (3 - 2 * x) blends the two slopes without a kink, passing -0.0255 dB
        // per Hz halfway.
        level += (-0.001 - 0.049 * x * x * (3.0 - 2.0 * x)) * grid.binWidth;
        db[static_cast<size_t>(k)] = static_cast<float>(level);
    }
    FormantPeakFinder finder(grid);
    finder.analyze(db);
    EXPECT_TRUE(finder.peaks().empty());
    ASSERT_FALSE(finder.shoulders().empty());
    bool nearBend = false;
    // Other shoulders are allowed; one within 100 Hz of the bend is enough.
    for (const int32_t s : finder.shoulders())
        nearBend = nearBend || std::abs(s * grid.binWidth - 2000.0) < 100.0;
    EXPECT_TRUE(nearBend);
    EXPECT_EQ(finder.all(), finder.shoulders());
}

TEST(FormantPeakFinder, ASpectrumOfAnotherLengthFindsNothing)
{
    FormantPeakFinder finder(grid44k());
    // One value short of the grid's 2048, so the input is refused with a count of 0 and no
    // results.
    EXPECT_EQ(finder.analyze(std::vector<float>(2047, 0.0f)), 0);
    EXPECT_TRUE(finder.all().empty());
}

TEST(FormantPeakFinder, CurvatureMinimaOfRunsThatEnd)
{
    struct Case {
        std::vector<float> curvature;
        std::vector<int32_t> minima;
    };
    // A run is a stretch of negative values, and it counts only once a value of zero or more ends
    // it. In the first case the run from bin 1 to 3 has its minimum at 2, while the final -5 is
    // dropped. Equal minima yield the first bin.
    const Case cases[] = {
        { { 1, -1, -3, -2, 1, -5 }, { 2 } },
        { { -2, -2, 0, -1, 0 }, { 0, 3 } },
        { { 0, -1, -1 }, {} },
        { {}, {} },
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormantPeakFinder::curvatureMinima(c.curvature), c.minima);
}

TEST(FormantPeakFinder, CurvatureMinimumAroundABinStaysInsideItsRun)
{
    struct Case {
        std::vector<float> curvature;
        int32_t i;
        int32_t expected;
    };
    // The search covers the negative run around bin i and returns -1 if i is outside the data, if
    // its value is not negative, or if there is just a single value. In the first case, i = 3
    // moves down to the -3 at bin 2.
    const Case cases[] = {
        { { 1, -1, -3, -2, -1, 1 }, 3, 2 },
        { { 1, -5, -3, -2, -1, 1 }, 3, 2 }, // the run's first bin is never taken
        { { 1, -1, -2, -2, -1, 1 }, 3, 3 }, // equal values: bin i first
        { { 1, -1, -2, -3, -2, 1 }, 2, 3 },
        { { -9, -1, -1, 1 }, 1, 1 },
        { { -9, -1, 1 }, 0, 0 }, // i itself is a candidate at the run's edge
        { { 1, -1, 1 }, 0, -1 },
        { { 1, -1, 1 }, 3, -1 },
        { { -1 }, 0, -1 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormantPeakFinder::curvatureMinimumAround(c.curvature, c.i), c.expected) << c.i;
}
