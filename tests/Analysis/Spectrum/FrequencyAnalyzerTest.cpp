/*
 * Checks the FrequencyAnalyzer from the raw transform up to display levels. Spectra are compared
 * with a directly summed DFT, with known cosine levels and with the same steps carried out one by
 * one: power per bin, compression through the draw tables, conversion to levels, end-point
 * interpolation. Further tests cover silencing outside a kept range, the hand-over of power to a
 * peak analyzer, and set-up from parameters, from another analyzer or from settings. Each analyzer
 * is initialized before use, and tables are built for half as many bins as the transform has
 * points.
 */
#include "Analysis/Spectrum/FrequencyAnalyzer.h"
#include "Analysis/Spectrum/FreqViewDrawTables.h"
#include "Analysis/Spectrum/PeakAnalyzer.h"
#include "Settings/Analyzer/AnalyzerData.h"
#include "TestSupport/SignalGenerators.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;
// Lower limit for a power before its logarithm is taken: 10 log10 of it is about -379.3 dB, where
// a zero power would give minus infinity.
constexpr double kFloor = 1.1754944e-38;

// |DFT|^2 of the windowed block, zero-padded to n, at bin k, computed directly.
double directPower(const std::vector<float>& block, const std::vector<float>& window, int n, int k)
{
    std::complex<double> sum = 0.0;
    for (size_t i = 0; i < window.size(); ++i)
        sum += static_cast<double>(window[i]) * block[i]
            * std::polar(1.0, -2.0 * kPi * k * static_cast<double>(i) / n);
    return std::norm(sum);
}

// Puts the frequency exactly on a bin so its level isn't split by a fractional offset: bin 41 of
// 4096 at 44100 Hz is about 441.4 Hz. The phase of a quarter turn makes the sine a cosine.
std::vector<float> cosineAtBin(int bin, int points, int length, double sampleRate)
{
    return TestSupport::sine(
        bin * sampleRate / points, sampleRate, static_cast<size_t>(length), 1.0, kPi / 2);
}

LinLogConverter logAxis(int pixels)
{
    LinLogConverter axis(1.0);
    axis.setRange(false, 50.0, 12000.0);
    axis.setPixelSize(pixels);
    return axis;
}

// Records the arguments of the latest call and counts the calls, so one object can serve several
// transforms. It reads power[1] and therefore needs at least two bins, and writes a single peak as
// a sign that the output pointer arrived.
class PeakAnalyzerDouble : public PeakAnalyzer {
public:
    void findPeaks(const float* power, int32_t bins, int32_t centre, float* peaks) override
    {
        ++calls;
        centreFrame = centre;
        binCount = bins;
        firstPower = power[1];
        peaks[0] = 1.0f;
    }
    int calls = 0;
    int32_t centreFrame = 0;
    int32_t binCount = 0;
    float firstPower = 0.0f;
};

} // namespace

TEST(FrequencyAnalyzer, LevelsMatchADirectTransform)
{
    // A window shorter than the transform: the rest of the input is zero padding.
    constexpr int kPoints = 1024;
    constexpr int kFrames = 700;
    FrequencyAnalyzer analyzer;
    analyzer.initialize(44100.0, kPoints, kFrames, 2, 0.0);
    ASSERT_EQ(analyzer.framesPerUpdate(), kFrames);
    ASSERT_EQ(analyzer.window().size(), static_cast<size_t>(kFrames));

    // Bins are 44100 / 1024, about 43.07 Hz, wide, so 300, 600 and 900 Hz fall near bins 7, 14 and
    // 21, the ones examined below.
    const std::vector<float> block = TestSupport::harmonics(300.0, 44100.0, kFrames, { 0.5, 0.25, 0.1 });
    std::vector<float> db(kPoints / 2), power(kPoints / 2);
    analyzer.calculatePowerSpectrum(block.data(), db.data());
    analyzer.calculateRMSSpectrum(block.data(), power.data());
    // Bins around the three harmonics, where single precision resolves the level well.
    for (int k : { 6, 7, 8, 13, 14, 15, 21, 22 }) {
        const double expected = directPower(block, analyzer.window(), kPoints, k);
        // calculateRMSSpectrum is held to the squared magnitude itself, with no root and no
        // scaling. The absolute term keeps the tolerance from vanishing for weak bins.
        EXPECT_NEAR(power[k], expected, 1e-4 * expected + 1e-6) << k;
        EXPECT_NEAR(db[k], 10.0 * std::log10(std::max(expected, kFloor)) + analyzer.logAddFactor(), 2e-3)
            << k;
    }
}

TEST(FrequencyAnalyzer, FullScaleCosineReadsZeroDecibelsForEveryWindow)
{
    constexpr int kPoints = 4096;
    for (int type = 0; type <= 11; ++type) {
        for (int frames : { 4096, 3000 }) {
            SCOPED_TRACE(testing::Message() << "window " << type << " frames " << frames);
            FrequencyAnalyzer fitted;
            // A last argument of 0.0 makes the analyzer use its fitted level factor; the second
            // analyzer below gets the measured value and uses that instead.
            fitted.initialize(44100.0, kPoints, frames, type, 0.0);
            const double measured = fitted.getPeakIntensity();
            // The fitted factor approximates the measurement; the Blackman row reads about 1 dB high
            // with this window's coefficients.
            EXPECT_NEAR(fitted.logAddFactor(), measured, type == 3 ? 1.1 : 0.3);

            FrequencyAnalyzer analyzer;
            analyzer.initialize(44100.0, kPoints, frames, type, measured);
            const int bin = 41;
            // With 3000 frames the window ends before the transform does, so the test also covers
            // the factor for zero-padded input.
            const std::vector<float> block = cosineAtBin(bin, kPoints, frames, 44100.0);
            std::vector<float> db(kPoints / 2);
            analyzer.calculatePowerSpectrum(block.data(), db.data());
            EXPECT_NEAR(db[bin], 0.0, 1e-3);
        }
    }
}

TEST(FrequencyAnalyzer, FittedFactorsMatchTheKnownMeasurements)
{
    // A unit cosine over 4096 unweighted frames gives a magnitude of 2048, which is 66.2 dB, so
    // -66.2 brings it to zero. For type 2 the factor is 6 dB smaller, as for a window averaging
    // one half: 1024 is 60.2 dB. Type 12, one past the types looped over above, gets no
    // correction.
    EXPECT_NEAR(FrequencyAnalyzerBase::calculateLogAddFactor(0, 4096, 4096), -66.2, 0.1);
    EXPECT_NEAR(FrequencyAnalyzerBase::calculateLogAddFactor(2, 4096, 4096), -60.2, 0.1);
    EXPECT_EQ(FrequencyAnalyzerBase::calculateLogAddFactor(12, 4096, 4096), 0.0);
}

TEST(FrequencyAnalyzer, SilenceHasAFiniteFloor)
{
    FrequencyAnalyzer analyzer;
    analyzer.initialize(48000.0, 512, 512, 1, 0.0);
    const std::vector<float> silence(512, 0.0f);
    std::vector<float> db(256);
    analyzer.calculatePowerSpectrum(silence.data(), db.data());
    const double floorDb = 10.0 * std::log10(kFloor) + analyzer.logAddFactor();
    for (float v : db) {
        ASSERT_TRUE(std::isfinite(v));
        EXPECT_NEAR(v, floorDb, 1e-2);
    }
    std::vector<double> powers(4, 0.0);
    // The double overload converts in place and applies the same floor and factor as the spectrum
    // call.
    analyzer.finalizeLogPowerSpectrum(powers.data(), 4);
    EXPECT_NEAR(powers[0], floorDb, 1e-6);
}

TEST(FrequencyAnalyzer, ColourMapLevelsSpanTheRange)
{
    FrequencyAnalyzer analyzer;
    analyzer.initialize(44100.0, 1024, 1024, 2, 0.0);
    const IntelIPP_s& converter = analyzer.converter();

    // The arguments are the top of the range and its extent in dB: the top is -20, the bottom -20
    // - 60 = -80. A level is the distance from the bottom over the extent, so 10 dB reads (10 +
    // 80) / 60 = 1.5.
    analyzer.setColorMapRange(-20.0, 60.0);
    const double bottomPower = converter.dbToPower(-80.0);
    const double topPower = converter.dbToPower(-20.0);
    EXPECT_NEAR(converter.powerToLevel(bottomPower), 0.0, 1e-9);
    EXPECT_NEAR(converter.powerToLevel(topPower), 1.0, 1e-9);
    EXPECT_NEAR(converter.powerToLevel(converter.dbToPower(10.0)), 1.5, 1e-9); // not clamped
    EXPECT_NEAR(converter.powerToDb(topPower), -20.0, 1e-9);
    std::vector<float> levels = { static_cast<float>(bottomPower), static_cast<float>(topPower) };
    // With the third argument true the result is a colour map level; without it, as in the silence
    // test, it is in dB.
    analyzer.finalizeLogPowerSpectrum(levels.data(), 2, true);
    EXPECT_NEAR(levels[0], 0.0f, 1e-4f);
    EXPECT_NEAR(levels[1], 1.0f, 1e-4f);

    // An extent of zero would mean a division by zero. Scale 0 and offset 0.5 give each power the
    // middle level instead.
    analyzer.setColorMapRange(-20.0, 0.0);
    EXPECT_EQ(analyzer.colorMapScale(), 0.0);
    EXPECT_EQ(analyzer.colorMapOffset(), 0.5);
    EXPECT_EQ(converter.powerToLevel(topPower), 0.5);
}

TEST(FrequencyAnalyzer, TransformGivesLevelsOnTheDisplayBins)
{
    constexpr int kPoints = 2048;
    FrequencyAnalyzer analyzer;
    analyzer.initialize(44100.0, kPoints, kPoints, 6, 0.0);
    analyzer.setColorMapRange(-20.0, 80.0);
    FreqViewDrawTables tables;
    tables.initializeDrawTables(400, kPoints / 2, 44100, logAxis(400), 0, 0);

    const std::vector<float> block = TestSupport::harmonics(220.0, 44100.0, kPoints, { 0.4, 0.2, 0.1, 0.05 });
    std::vector<float> power(kPoints / 2);
    analyzer.calculateRMSSpectrum(block.data(), power.data());
    std::vector<float> expected(tables.linePoints().size());
    // The order matters: bins are grouped as powers, converted to levels next, and the end points
    // interpolated last. The conversion is logarithmic, so interpolating powers first would give
    // other edge values.
    tables.compressSpectrum(power.data(), expected.data());
    for (float& v : expected)
        v = static_cast<float>(analyzer.converter().powerToLevel(v));
    tables.interpolateEndPoints(expected.data());

    Analyzer::TransformArgs args;
    args.drawTables = &tables;
    std::vector<float> levels(expected.size());
    EXPECT_EQ(analyzer.calculateScaledCompressedPowerSpectrum(block.data(), levels.data(), args),
        static_cast<int32_t>(expected.size()));
    for (size_t i = 0; i < levels.size(); ++i)
        EXPECT_NEAR(levels[i], expected[i], 1e-4f) << i;

    std::vector<float> viaTransform(expected.size());
    // Calling through the base class has to take the same path, so the values are compared exactly
    // and not within a tolerance.
    static_cast<Analyzer&>(analyzer).transform(block.data(), viaTransform.data(), args);
    EXPECT_EQ(viaTransform, levels);
}

TEST(FrequencyAnalyzer, RangeToKeepSilencesTheOtherSegments)
{
    constexpr int kPoints = 1024;
    FrequencyAnalyzer analyzer;
    analyzer.initialize(44100.0, kPoints, kPoints, 0, 0.0);
    analyzer.setColorMapRange(0.0, 100.0);
    FreqViewDrawTables tables;
    tables.initializeDrawTables(300, kPoints / 2, 44100, logAxis(300), 0, 0);
    const std::vector<float> block = TestSupport::whiteNoise(kPoints, 0.5, 3);

    // Each case pairs a range with the silence it should amount to. A bound of -1 leaves that side
    // open, and { 0, 0 } keeps the whole block like { -1, -1 }. A start of 5000 lies past the 1024
    // samples, so nothing is kept.
    struct Case {
        FrameRange keep;
        int zeroBefore; // samples [0, zeroBefore) silenced
        int zeroFrom; // samples [zeroFrom, N) silenced
    };
    const Case cases[] = {
        { { 0, 0 }, 0, kPoints },
        { { -1, -1 }, 0, kPoints },
        { { 100, -1 }, 100, kPoints },
        { { -1, 100 }, 0, 100 },
        { { 100, 600 }, 100, 600 },
        { { 5000, -1 }, kPoints, kPoints },
    };
    for (const Case& c : cases) {
        std::vector<float> silenced = block;
        std::fill(silenced.begin(), silenced.begin() + c.zeroBefore, 0.0f);
        std::fill(silenced.begin() + c.zeroFrom, silenced.end(), 0.0f);
        Analyzer::TransformArgs plain;
        plain.drawTables = &tables;
        Analyzer::TransformArgs cut = plain;
        cut.rangeToKeep = c.keep;
        std::vector<float> expected(tables.linePoints().size()), levels(expected.size());
        analyzer.calculateScaledCompressedPowerSpectrum(silenced.data(), expected.data(), plain);
        analyzer.calculateScaledCompressedPowerSpectrum(block.data(), levels.data(), cut);
        // Exact equality holds because cutting by range must equal feeding zeros in the same
        // places, before any windowing or transform.
        EXPECT_EQ(levels, expected) << c.keep.start << "," << c.keep.end;
    }
}

TEST(FrequencyAnalyzer, PeakAnalyzerGetsTheSpectrumWhenTablesAskForPeaks)
{
    constexpr int kPoints = 1024;
    FrequencyAnalyzer analyzer;
    analyzer.initialize(44100.0, kPoints, kPoints, 2, 0.0);
    const std::vector<float> block = TestSupport::sine(1000.0, 44100.0, kPoints);
    PeakAnalyzerDouble peaks;
    float peakOutput[4] = {};
    // The peak analyzer is passed in both rounds, but tables built with a peak count of 0 must not
    // lead to a call. The count of 1 below therefore belongs to the second round.
    for (int32_t peakCount : { 0, 2 }) {
        FreqViewDrawTables tables;
        tables.initializeDrawTables(300, kPoints / 2, 44100, logAxis(300), 0, peakCount);
        Analyzer::TransformArgs args;
        args.drawTables = &tables;
        args.peakAnalyzer = &peaks;
        args.frameRange = FrameRange(100, 301);
        args.peaks = peakOutput;
        std::vector<float> levels(tables.linePoints().size());
        analyzer.transform(block.data(), levels.data(), args);
    }
    ASSERT_EQ(peaks.calls, 1);
    EXPECT_EQ(peaks.centreFrame, 201); // 200.5 rounded away from zero
    EXPECT_EQ(peaks.binCount, kPoints / 2);
    EXPECT_EQ(peakOutput[0], 1.0f);
    std::vector<float> power(kPoints / 2);
    analyzer.calculateRMSSpectrum(block.data(), power.data());
    // The peak analyzer sees plain powers per bin, not dB values or compressed display levels.
    EXPECT_FLOAT_EQ(peaks.firstPower, power[1]);
}

TEST(FrequencyAnalyzer, WindowIsTheSmallerOfPointsAndFrames)
{
    FrequencyAnalyzer analyzer;
    // Asking for 5000 frames with a 1024-point transform cuts the window to 1024. Half a bin is
    // then 44100 / 1024 / 2, about 21.5 Hz.
    analyzer.initialize(44100.0, 1024, 5000, 2, 0.0);
    EXPECT_EQ(analyzer.framesPerUpdate(), 1024);
    EXPECT_EQ(analyzer.window().size(), 1024u);
    EXPECT_DOUBLE_EQ(analyzer.halfBinWidth(), 44100.0 / 1024 / 2);
    EXPECT_EQ(analyzer.numBins, 512);
}

TEST(FrequencyAnalyzer, InitializeCopyKeepsAnEqualSetUp)
{
    FrequencyAnalyzer source;
    source.initialize(44100.0, 2048, 1500, 3, 0.0);
    source.setColorMapRange(-10.0, 50.0);

    FrequencyAnalyzer copy;
    copy.initializeCopy(source);
    EXPECT_EQ(copy.numberOfPoints(), 2048);
    EXPECT_EQ(copy.framesPerUpdate(), 1500);
    EXPECT_EQ(copy.windowFunction(), 3);
    EXPECT_DOUBLE_EQ(copy.sampleRate(), 44100.0);
    EXPECT_EQ(copy.logAddFactor(), source.logAddFactor());
    EXPECT_EQ(copy.colorMapOffset(), source.colorMapOffset());

    // Addresses are taken after the first copy. A second copy from an unchanged source must leave
    // the transform and the window storage in place, so pointers to them stay valid.
    const FFT_s* fft = copy.converter().fft.get();
    const float* window = copy.window().data();
    copy.initializeCopy(source);
    EXPECT_EQ(copy.converter().fft.get(), fft);
    EXPECT_EQ(copy.window().data(), window);
}

TEST(FrequencyAnalyzer, InitializeAnalyzerFollowsTheSettings)
{
    Options::AnalyzerData settings;
    settings.numPointsPerTransform = 4096;
    settings.numPointsPerHDTransform = 8192;
    settings.windowFunction2 = 2;
    // With the sizes unlinked, spectrumWindow holds the rule expected of the high-definition
    // analyzer. Both rules are set to maximum resolution, which makes the window as long as the
    // transform: 4096 frames for the main one and 8192 for the other.
    settings.linkWindowSizes = false;
    settings.windowSizeType = Options::WindowSizeCalculator::MaximumResolution;
    settings.spectrumWindow.windowSizeType = Options::WindowSizeCalculator::MaximumResolution;

    FrequencyAnalyzer main;
    main.initializeAnalyzer(44100.0, settings, false);
    EXPECT_EQ(main.numberOfPoints(), 4096);
    EXPECT_EQ(main.framesPerUpdate(), 4096);
    EXPECT_EQ(main.windowFunction(), 2);

    FrequencyAnalyzer highDefinition;
    // The flag selects numPointsPerHDTransform in place of numPointsPerTransform.
    highDefinition.initializeAnalyzer(44100.0, settings, true);
    EXPECT_EQ(highDefinition.numberOfPoints(), 8192);
    EXPECT_EQ(highDefinition.framesPerUpdate(), 8192);
    EXPECT_TRUE(highDefinition.windowSizeRule().sameWindow(settings.spectrumWindow));
}
