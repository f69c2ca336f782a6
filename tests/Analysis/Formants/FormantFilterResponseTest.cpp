/*
 * Exercises a formant response in which enabled rows become formants and recompute turns them into
 * linear magnitudes, decibel levels and a packed copy holding each magnitude twice. applyTo hands
 * the packed copy to a SpectralFilter. Changed settings mark the curves dirty, so several tests
 * look at isDirty between a change and the rebuild. Live edits go through updateFilterParams,
 * after which advanceGlide moves the frequencies block by block and refreshes the filter. The
 * remaining tests cover fitting formants to a spectrum, reading levels from a file, sampling
 * intensities and the lip radiation curve.
 */
#include "Analysis/Formants/FormantFilterResponse.h"
#include "Analysis/Filters/SpectralFilter.h"
#include "Analysis/Formants/PointInterpolator.h"
#include "TestSupport/TempDir.h"

#include <gtest/gtest.h>

#include <QString>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using Rows = FormantFilterResponse::Rows;

Options::FilterParam row(double frequency, double bandwidth, double gain = 1.0, bool enabled = true)
{
    Options::FilterParam r;
    r.frequency = frequency;
    r.bandwidth = bandwidth;
    r.gain = gain;
    r.enabled = enabled;
    return r;
}

Options::ToneGeneratorOptions::Node node(const Rows& rows, double lipDiameter = 0.0)
{
    Options::ToneGeneratorOptions::Node n;
    n.filters = rows;
    n.lipdiameter = lipDiameter;
    return n;
}

std::vector<double> frequencies(const FormantFilterResponse& response)
{
    std::vector<double> out;
    for (const Options::FilterParamBase& f : response.formants())
        out.push_back(f.frequency);
    return out;
}

// Gives the index of the first maximum. In a packed response both entries of a bin are equal, so
// the result is even and half of it is the bin.
int peakBin(const std::vector<float>& values)
{
    return static_cast<int>(std::max_element(values.begin(), values.end()) - values.begin());
}

// A dB spectrum of one Gaussian bump per centre on a flat floor.
std::vector<float> bumps(
    const FFTPointsBase& grid, const std::vector<double>& centres, double height, double sigma)
{
    std::vector<float> db(static_cast<size_t>(grid.numBins), -40.0f);
    for (int k = 0; k < grid.numBins; ++k) {
        for (const double c : centres) {
            const double x = (k * grid.binWidth - c) / sigma;
            // The bumps add up in decibels, so a lone bump of height 30 peaks at -10 dB above the
            // -40 dB floor.
            db[static_cast<size_t>(k)] += static_cast<float>(height * std::exp(-0.5 * x * x));
        }
    }
    return db;
}

} // namespace

TEST(PointInterpolator, ResizeKeepsTheRampsThatStay)
{
    // Two ramps of two ticks each. The second runs from 0 to 4, so one tick brings it to 2 and the
    // next to 4, where tick returns false because nothing is left to move. The resize in between
    // must not restart it. Reading past the last ramp gives 0.
    PointInterpolator ramps(2, 2);
    ramps.setCurrent(0, 3.0);
    ramps.setTarget(1, 4.0);
    ramps.tick();
    ramps.resize(3);
    EXPECT_TRUE(ramps.isActive());
    EXPECT_EQ(ramps.value(0), 3.0);
    EXPECT_EQ(ramps.value(1), 2.0);
    EXPECT_EQ(ramps.value(2), 0.0);
    EXPECT_FALSE(ramps.tick());
    EXPECT_EQ(ramps.value(1), 4.0);
    ramps.resize(1);
    EXPECT_EQ(ramps.value(0), 3.0);
    EXPECT_EQ(ramps.value(1), 0.0);
}

TEST(FormantFilterResponse, DefaultResolutionFollowsTheSamplingRate)
{
    struct Case {
        int n;
        double rate;
        int bins;
    };
    // The bin count is half the FFT size. At 96000 Hz the default size doubles to 8192, which
    // keeps the bin width at 11.72 Hz, the same as 4096 points give at 48000 Hz.
    for (const Case c : { Case { 0, 44100.0, 2048 }, Case { 0, 48000.0, 2048 }, Case { 0, 96000.0, 4096 },
             Case { 1024, 44100.0, 512 } }) {
        FormantFilterResponse response;
        response.setResolution(c.n, c.rate);
        EXPECT_EQ(response.numBins, c.bins) << c.rate;
        EXPECT_DOUBLE_EQ(response.binWidth, c.rate / (2 * c.bins)) << c.rate;
    }
    EXPECT_EQ(FormantFilterResponse::defaultFftSize(44100.0), 4096);
}

TEST(FormantFilterResponse, NoEnabledRowGivesAFlatCascade)
{
    FormantFilterResponse response;
    response.setResolution(0, 44100.0);
    // The only row is disabled, so no formant remains, yet the lip diameter is still taken over.
    // The curves must be built at full length with gain 1 and 0 dB, not left empty.
    response.setFilterParams(node({ row(500.0, 80.0, 1.0, false) }, 2.5));
    EXPECT_TRUE(response.formants().empty());
    EXPECT_EQ(response.lipDiameter(), 2.5);
    response.recompute();
    ASSERT_EQ(response.linear().size(), 2048u);
    ASSERT_EQ(response.packed().size(), 4096u);
    for (size_t k = 0; k < response.linear().size(); ++k) {
        EXPECT_EQ(response.linear()[k], 1.0f);
        EXPECT_EQ(response.level()[k], 0.0f);
    }
}

TEST(FormantFilterResponse, CurvesPeakAtTheFormantAndAtZeroDecibels)
{
    for (const int model : { 0, 1, 2, 3 }) {
        FormantFilterResponse response;
        response.setResolution(0, 44100.0);
        response.setFilterModel(model);
        response.setFilterParams(node({ row(1000.0, 100.0) }));
        response.recompute();
        EXPECT_FALSE(response.isDirty());
        // 1000 Hz lies between bins 92 and 93, so the peak can only be right to within one bin.
        // The level curve is scaled so that its own maximum is exactly 0 dB.
        EXPECT_NEAR(peakBin(response.linear()) * response.binWidth, 1000.0, response.binWidth) << model;
        EXPECT_EQ(*std::max_element(response.level().begin(), response.level().end()), 0.0f) << model;
        for (size_t k = 0; k < response.linear().size(); ++k) {
            ASSERT_EQ(response.packed()[2 * k], response.linear()[k]);
            ASSERT_EQ(response.packed()[2 * k + 1], response.linear()[k]);
        }
    }
}

TEST(FormantFilterResponse, SettingTheCurrentModelKeepsTheCurves)
{
    FormantFilterResponse response;
    response.setResolution(0, 44100.0);
    response.setFilterParams(node({ row(800.0, 90.0) }));
    response.recompute();
    // A new response starts with model 0, so this call changes nothing and must not cost a
    // rebuild.
    response.setFilterModel(0);
    EXPECT_FALSE(response.isDirty());
    response.setFilterModel(3);
    EXPECT_TRUE(response.isDirty());
    // Unlike setFilterModel, this leaves the curves clean after switching to model 2, so no
    // separate recompute is needed.
    response.setCosineModel();
    EXPECT_EQ(response.filterModel(), 2);
    EXPECT_FALSE(response.isDirty());
}

// The complex and cosine shapes depend on the sampling rate: a new rate must not keep the old shape.
TEST(FormantFilterResponse, ANewSamplingRateRebuildsTheShape)
{
    FormantFilterResponse response;
    response.setResolution(4096, 44100.0);
    response.setCosineModel();
    response.setFilterParams(node({ row(2000.0, 100.0) }));
    response.recompute();
    // Only the rate changes, so a check of the FFT size alone would miss it. The bin width halves
    // to 5.38 Hz; a curve kept from before would still peak near bin 186, which now means about
    // 1000 Hz.
    response.setResolution(4096, 22050.0);
    EXPECT_TRUE(response.isDirty());
    response.recompute();
    EXPECT_NEAR(peakBin(response.linear()) * response.binWidth, 2000.0, response.binWidth);
}

TEST(FormantFilterResponse, SameFilterParamsIgnoreGainsAndDisabledRows)
{
    FormantFilterResponse response;
    EXPECT_TRUE(response.hasSameFilterParams({}));
    response.setFilterParams(node({ row(500.0, 60.0, 1.0), row(1500.0, 90.0, 2.0) }));
    // Disabled rows are dropped before rows and formants are paired, so the third row is compared
    // with the second formant. Gains may differ, and a frequency difference of 1e-7 Hz counts as
    // equal.
    EXPECT_TRUE(response.hasSameFilterParams(
        { row(500.0, 60.0, 7.0), row(900.0, 1.0, 1.0, false), row(1500.0 + 1e-7, 90.0, 0.5) }));
    EXPECT_FALSE(response.hasSameFilterParams({ row(500.0, 61.0), row(1500.0, 90.0) }));
    EXPECT_FALSE(response.hasSameFilterParams({ row(500.0, 60.0) }));
    EXPECT_FALSE(response.hasSameFilterParams({}));
}

TEST(FormantFilterResponse, AChangedFrequencyGlidesOverTwoBlocks)
{
    SpectralFilter filter(44100, 4096);
    FormantFilterResponse response;
    response.setFilterParams(node({ row(500.0, 80.0) }));
    response.applyTo(filter);
    // No resolution was set here, so applyTo takes it from the filter: 4096 points give 2048 bins.
    EXPECT_EQ(response.numBins, 2048);
    EXPECT_EQ(filter.response(), response.packed());

    // The update only records the target. The formant stays at 500 Hz until advanceGlide is
    // called, then covers the 200 Hz in two equal steps, and the filter receives the new curves at
    // each step.
    EXPECT_TRUE(response.updateFilterParams({ row(700.0, 80.0) }));
    EXPECT_TRUE(response.glide().isPending());
    EXPECT_EQ(frequencies(response), std::vector<double>({ 500.0 }));
    response.advanceGlide(filter);
    EXPECT_EQ(frequencies(response), std::vector<double>({ 600.0 }));
    EXPECT_EQ(filter.response(), response.packed());
    EXPECT_TRUE(response.glide().isPending());
    response.advanceGlide(filter);
    EXPECT_EQ(frequencies(response), std::vector<double>({ 700.0 }));
    EXPECT_FALSE(response.glide().isPending());
    EXPECT_TRUE(response.glide().indices().empty());
    EXPECT_NEAR(peakBin(filter.response()) / 2 * response.binWidth, 700.0, response.binWidth);

    // With no glide pending and clean curves, a further block must leave the filter's response as
    // it is.
    const std::vector<float> before = filter.response();
    response.advanceGlide(filter);
    EXPECT_FALSE(response.isDirty());
    EXPECT_EQ(filter.response(), before);
}

TEST(FormantFilterResponse, AChangedBandwidthTakesEffectAtTheNextBlock)
{
    SpectralFilter filter(44100, 4096);
    FormantFilterResponse response;
    response.setFilterParams(node({ row(500.0, 80.0) }));
    response.applyTo(filter);
    const std::vector<float> narrow = filter.response();

    // Bandwidth and gain are stored at once and do not glide, so no index is listed. The glide
    // still reports pending, which makes the next advanceGlide rebuild the curves.
    EXPECT_TRUE(response.updateFilterParams({ row(500.0, 200.0, 3.0) }));
    EXPECT_TRUE(response.isDirty());
    EXPECT_TRUE(response.glide().indices().empty());
    EXPECT_TRUE(response.glide().isPending());
    EXPECT_EQ(response.formants()[0].bandwidth, 200.0);
    EXPECT_EQ(response.formants()[0].gain, 3.0);
    response.advanceGlide(filter);
    EXPECT_FALSE(response.isDirty());
    EXPECT_FALSE(response.glide().isPending());
    EXPECT_NE(filter.response(), narrow);
}

TEST(FormantFilterResponse, DisablingTheMiddleRowGlidesTheSecondFormantToTheThird)
{
    SpectralFilter filter(44100, 4096);
    FormantFilterResponse response;
    const Rows rows { row(500.0, 80.0), row(1500.0, 90.0), row(2500.0, 100.0) };
    response.setFilterParams(node(rows));
    response.applyTo(filter);
    Rows changed = rows;
    // Enabled rows are matched to formants by position. The 2500 Hz row becomes the second one, so
    // formant 1 takes its bandwidth of 100 at once and glides from 1500 through 2000 to 2500,
    // while the third formant is dropped immediately.
    changed[1].enabled = false;
    EXPECT_TRUE(response.updateFilterParams(changed));
    EXPECT_EQ(frequencies(response), std::vector<double>({ 500.0, 1500.0 }));
    EXPECT_EQ(response.formants()[1].bandwidth, 100.0);
    EXPECT_EQ(response.glide().indices(), std::vector<int32_t>({ 1 }));
    response.advanceGlide(filter);
    EXPECT_EQ(frequencies(response), std::vector<double>({ 500.0, 2000.0 }));
    response.advanceGlide(filter);
    EXPECT_EQ(frequencies(response), std::vector<double>({ 500.0, 2500.0 }));
}

// Curves never built stay dirty through a live update that changes nothing, and a live update
// that adds a formant is a change.
TEST(FormantFilterResponse, ALiveUpdateNeverHidesUnbuiltCurves)
{
    FormantFilterResponse response;
    response.setResolution(0, 44100.0);
    response.setFilterParams(node({ row(500.0, 80.0) }));
    // False means that the parameters are the same, not that the curves are up to date. Clearing
    // the dirty flag here would leave them unbuilt.
    EXPECT_FALSE(response.updateFilterParams({ row(500.0, 80.0) }));
    EXPECT_TRUE(response.isDirty());
    response.recompute();
    EXPECT_EQ(response.linear().size(), 2048u);

    EXPECT_TRUE(response.updateFilterParams({ row(500.0, 80.0), row(1500.0, 80.0) }));
    EXPECT_TRUE(response.isDirty());
    response.recompute();
    EXPECT_GT(response.linear()[static_cast<size_t>(std::lround(1500.0 * response.pointsPerHz))], 2.0f);
}

TEST(FormantFilterResponse, SampledIntensitiesReadTheNearestBinAndTheLastAboveIt)
{
    FormantFilterResponse response;
    response.setResolution(0, 44100.0);
    response.setFilterParams(node({ row(1000.0, 100.0) }));
    // The rows only say where to read the curve; their bandwidths play no part. 1000 Hz rounds to
    // bin 93, 30000 Hz is limited to the last bin although that row is disabled, and -50 Hz to the
    // first.
    Rows rows { row(1000.0, 10.0), row(30000.0, 10.0, 1.0, false), row(-50.0, 10.0) };
    // No recompute comes before this call, so it has to build the level curve itself. The curve is
    // therefore read only afterwards.
    response.sampleIntensities(rows);
    const std::vector<float>& level = response.level();
    EXPECT_EQ(rows[0].intensity, level[static_cast<size_t>(std::lround(1000.0 * response.pointsPerHz))]);
    EXPECT_EQ(rows[1].intensity, level.back());
    EXPECT_EQ(rows[2].intensity, level.front());
}

TEST(FormantFilterResponse, FormantIntensitiesGiveOneRowPerFormant)
{
    FormantFilterResponse response;
    response.setResolution(0, 44100.0);
    response.setFilterModel(3);
    response.setFilterParams(node({ row(1000.0, 100.0, 2.0), row(3000.0, 100.0, 4.0) }));
    Rows rows(5);
    response.formantIntensities(rows);
    ASSERT_EQ(rows.size(), 2u);
    // Each row gets the level at its own formant, here the gain 4 plus what the first formant adds
    // 2000 Hz away: 2 / (1 + (2000 / 100)^2) = 2 / 401. The result, about 12.05 dB, is not scaled
    // to a 0 dB peak, and the five rows passed in shrink to two.
    EXPECT_NEAR(rows[1].intensity, 20.0 * std::log10(4.0 + 2.0 / (1.0 + 400.0)), 1e-4);
}

TEST(FormantFilterResponse, LevelFileGivesLevelsAndMagnitudes)
{
    TestSupport::TempDir dir;
    TestSupport::writeFile(dir.file("levels.txt"), "0\n-20\n6.0206\n");
    FormantFilterResponse response;
    response.setFilterParams(node({ row(1000.0, 100.0) }));
    // Each level becomes a magnitude of 10^(dB / 20), so -20 gives 0.1 and 6.0206 gives about 2.
    // The formants are kept but no longer match these curves, so the response stays dirty and a
    // recompute can replace the loaded data.
    response.loadLevelFile(QString::fromStdString(dir.file("levels.txt").string()));
    EXPECT_EQ(response.level(), std::vector<float>({ 0.0f, -20.0f, 6.0206f }));
    ASSERT_EQ(response.linear().size(), 3u);
    EXPECT_NEAR(response.linear()[1], 0.1f, 1e-6);
    EXPECT_NEAR(response.linear()[2], 2.0f, 1e-4);
    EXPECT_TRUE(response.isDirty());
    EXPECT_EQ(response.formants().size(), 1u);

    // A file that cannot be found empties both curves, so the levels loaded before do not linger.
    response.loadLevelFile(QString::fromStdString(dir.file("missing.txt").string()));
    EXPECT_TRUE(response.level().empty());
    EXPECT_TRUE(response.linear().empty());
}

TEST(FormantFilterResponse, LipRadiationRisesTowardTwo)
{
    FormantFilterResponse response;
    response.setResolution(0, 44100.0);
    response.lipRadiationResponse(2.0f);
    const std::vector<float>& radiation = response.radiation();
    ASSERT_EQ(radiation.size(), 2048u);
    EXPECT_LT(radiation.front(), 1e-9f);
    // Equal neighbours are allowed. The last bin lies one bin below half the sampling rate, and
    // the curve is still under 2 there.
    EXPECT_TRUE(std::is_sorted(radiation.begin(), radiation.end()));
    EXPECT_LT(radiation.back(), 2.0f);
}

TEST(FormantFilterResponse, FitFindsTheResonancesOfASpectrum)
{
    FormantFilterResponse response;
    response.setResolution(4096, 44100.0);
    response.setFilterModel(3);
    // The closest centres are 500 Hz apart, more than eight times the sigma of 60 Hz, so the
    // spectrum falls back to about -40 dB between them and shows three separate peaks.
    const std::vector<float> db = bumps(response, { 700.0, 1200.0, 2600.0 }, 30.0, 60.0);
    response.fitToSpectrum(db, false, 16);
    ASSERT_EQ(response.formants().size(), 3u);
    const std::vector<double> expected { 700.0, 1200.0, 2600.0 };
    for (size_t i = 0; i < expected.size(); ++i) {
        const Options::FilterParamBase& f = response.formants()[i];
        EXPECT_NEAR(f.frequency, expected[i], 2 * response.binWidth);
        EXPECT_GE(f.bandwidth, 10.0);
        EXPECT_LE(f.bandwidth, 500.0);
        EXPECT_GE(f.gain, 1e-5);
        EXPECT_LE(f.gain, 50.0);
    }

    // The last argument limits the number of formants. With three equally high peaks and room for
    // two, the lower frequencies are kept.
    response.fitToSpectrum(db, false, 2);
    EXPECT_EQ(response.formants().size(), 2u);
    EXPECT_NEAR(response.formants()[1].frequency, 1200.0, 2 * response.binWidth);

    // A spectrum of 100 values does not fit the 2048 bins, and the formants of the previous fit
    // stay in place.
    response.fitToSpectrum(std::vector<float>(100, 0.0f), false, 16);
    EXPECT_EQ(response.formants().size(), 2u);
}

// The fitted formants must reach the curves: a fit after a computation leaves them dirty.
TEST(FormantFilterResponse, FittedFormantsReachTheCurves)
{
    FormantFilterResponse response;
    response.setResolution(4096, 44100.0);
    response.setFilterModel(3);
    response.setFilterParams(node({ row(3000.0, 100.0) }));
    response.recompute();
    ASSERT_FALSE(response.isDirty());
    // The response starts with clean curves that peak at 3000 Hz. If the fit did not mark them
    // dirty, that old peak would survive in place of the one at 800 Hz.
    response.fitToSpectrum(bumps(response, { 800.0 }, 30.0, 60.0), false, 16);
    EXPECT_TRUE(response.isDirty());
    response.recompute();
    EXPECT_NEAR(peakBin(response.linear()) * response.binWidth, 800.0, 2 * response.binWidth);
}
