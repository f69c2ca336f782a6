#include "Analysis/Spectrum/SpectrumPeakFinder.h"

#include "Analysis/Fft/AutoCorrelation.h"
#include "Analysis/Fft/FFTPointsBase.h"
#include "Analysis/Display/IntensityConverter.h"
#include "Analysis/Pitch/PitchDataSource.h"
#include "Settings/Analyzer/AnalyzerData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

class DecibelConverter : public IntensityConverter {
public:
    double dbToPower(double db) const override { return std::pow(10.0, db / 10.0); }
    double powerToDb(double power) const override { return 10.0 * std::log10(power); }
    double powerToLevel(double power) const override { return power; }
};

class SpectrumPeakFinderTest : public ::testing::Test {
protected:
    SpectrumPeakFinderTest()
        : finder(resolution, converter, nullptr)
    {
        resolution.initializeFrequencyTable(12800.0, 1280); // 10 Hz per bin, 640 bins
        data.numSpectrogramPeaks = 3;
        data.minPeakIntensity = -40.0;
        data.minPeakFrequency = 50.0;
        data.maxPeakFrequency = 5000.0;
    }

    // A floor of -80 dB with peaks (bin, dB).
    std::vector<float> spectrum(std::initializer_list<std::pair<int, double>> peaks, int bins = 640)
    {
        std::vector<float> power(static_cast<std::size_t>(bins), 1e-8f);
        for (const auto& [bin, db] : peaks)
            power[static_cast<std::size_t>(bin)] = static_cast<float>(converter.dbToPower(db));
        return power;
    }

    FFTPointsBase resolution;
    DecibelConverter converter;
    SpectrumPeakFinder finder;
    Options::AnalyzerData data;
};

} // namespace

TEST_F(SpectrumPeakFinderTest, StrongestPeaksInTheBandWithLevelsInDecibels)
{
    finder.setUp(data);
    // Bin 3 (30 Hz) is below the band, bin 700 does not exist, bin 100 is below the level.
    const std::vector<float> power = spectrum(
        { { 3, -1.0 }, { 20, -20.0 }, { 100, -50.0 }, { 200, -10.0 }, { 300, -30.0 }, { 400, -25.0 } });
    std::vector<float> out(6, -1.0f);
    finder.findPeaks(power.data(), 640, 0, out.data());
    const float expected[] = { 2000.0f, -10.0f, 200.0f, -20.0f, 4000.0f, -25.0f };
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(out[i], expected[i], 1e-3) << i;
}

TEST_F(SpectrumPeakFinderTest, PairsBeyondTheFoundPeaksAreZero)
{
    finder.setUp(data);
    const std::vector<float> power = spectrum({ { 200, -10.0 } });
    std::vector<float> out(6, -1.0f);
    finder.findPeaks(power.data(), 640, 0, out.data());
    EXPECT_NEAR(out[0], 2000.0f, 1e-3);
    for (int i = 2; i < 6; ++i)
        EXPECT_EQ(out[i], 0.0f) << i;
}

TEST_F(SpectrumPeakFinderTest, LeavesTheOutputAloneWhenOffOrTheSpectrumIsShort)
{
    finder.setUp(data);
    const std::vector<float> power = spectrum({ { 20, -10.0 } }, 63);
    std::vector<float> out(6, -1.0f);
    finder.findPeaks(power.data(), 63, 0, out.data());
    EXPECT_EQ(out, std::vector<float>(6, -1.0f));
    data.numSpectrogramPeaks = 0;
    finder.setUp(data);
    const std::vector<float> full = spectrum({ { 200, -10.0 } });
    finder.findPeaks(full.data(), 640, 0, out.data());
    EXPECT_EQ(out, std::vector<float>(6, -1.0f));
}

TEST_F(SpectrumPeakFinderTest, SmoothingMergesNeighbouringPeaks)
{
    data.useSmoothedCurvesForPeaks = true;
    data.smoothedCurveRadiusHz = 30.0;
    finder.setUp(data);
    EXPECT_DOUBLE_EQ(finder.smoother().sigma(), 3.0); // 30 Hz at 10 Hz per bin
    // Two close peaks become one smooth hump centred between them.
    const std::vector<float> power = spectrum({ { 200, -10.0 }, { 202, -10.0 } });
    std::vector<float> out(6, -1.0f);
    finder.findPeaks(power.data(), 640, 0, out.data());
    EXPECT_NEAR(out[0], 2010.0f, 1.0f);
    EXPECT_LT(out[1], -10.0f);
    EXPECT_EQ(out[2], 0.0f);
}

TEST(AutoCorrelationFFT, FactoryAndSizes)
{
    EXPECT_EQ(createAutoCorrelation(1), nullptr);
    EXPECT_EQ(createAutoCorrelation(3), nullptr);
    for (int type : { 0, 2 }) {
        auto correlation = createAutoCorrelation(type);
        ASSERT_NE(correlation, nullptr);
        EXPECT_EQ(correlation->init(10), 512);
        EXPECT_EQ(correlation->size(), 512);
    }
}

TEST(AutoCorrelationFFT, ImpulseAndLinearLags)
{
    auto correlation = createAutoCorrelation(0);
    correlation->init(6);
    std::vector<float> impulse(32, 0.0f);
    impulse[0] = 1.0f;
    std::vector<float> out(32, 9.0f);
    const float zeroLag = correlation->compute(impulse.data(), out.data());
    EXPECT_EQ(out[0], zeroLag);
    EXPECT_GT(zeroLag, 0.0f);
    for (int lag = 1; lag < 32; ++lag)
        EXPECT_NEAR(out[lag], 0.0f, 1e-6f * zeroLag) << lag;

    // A ramp checks that the lags are linear, not circular: r[t] = sum x[i] x[i + t].
    std::vector<float> ramp(32);
    for (int i = 0; i < 32; ++i)
        ramp[i] = static_cast<float>(i + 1) / 32.0f;
    correlation->compute(ramp.data(), out.data());
    for (int lag : { 1, 10, 31 }) {
        double direct = 0.0;
        for (int i = 0; i + lag < 32; ++i)
            direct += ramp[i] * ramp[i + lag];
        double direct0 = 0.0;
        for (float v : ramp)
            direct0 += v * v;
        EXPECT_NEAR(out[lag] / out[0], direct / direct0, 1e-5) << lag;
    }
}
