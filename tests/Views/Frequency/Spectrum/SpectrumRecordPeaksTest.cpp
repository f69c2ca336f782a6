/*
 * Exercises the peak search on a small hand-made spectrum. findPeak() takes a frequency as its
 * start and overwrites it with the peak's, along with level and position, so the tests set the
 * frequency afresh before each call. An axis groups the bins into pixel rows, which changes both
 * the peak that is found and the unit of the position. The last test hands the same search object
 * to the display modes, which use it to snap a frequency.
 */
#include "Views/Frequency/Spectrum/SpectrumRecordPeaks.h"

#include "Analysis/Display/LinLogConverter.h"
#include "Analysis/Spectrum/SpectrumPeakPicking.h"
#include "Settings/Analyzer/AnalyzerDisplayMode.h"
#include "Views/Frequency/Spectrum/SpectrumRecord.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// 64 bins of 10 Hz (128 points at 1280 Hz): a symmetric peak at bin 10 (100 Hz), a weaker one
// leaning right at bin 30 (its top between 300 and 310 Hz), a valley between them.
constexpr double kRate = 1280.0;

// The range of 128 points sets the bin width together with the rate: 1280 / 128 = 10 Hz, so
// values[10] stands for 100 Hz. The lowest and highest value are set by hand, so a test that edits
// a bin has to stay within -80 to -20 to keep them true.
SpectrumRecord twoPeaks()
{
    SpectrumRecord record;
    std::vector<float>& values = record.buffer.values;
    values.assign(64, -80.0f);
    values[9] = -30.0f;
    values[10] = -20.0f;
    values[11] = -30.0f;
    values[29] = -50.0f;
    values[30] = -40.0f;
    values[31] = -44.0f;
    record.lowestValue = -80.0f;
    record.highestValue = -20.0f;
    record.buffer.firstRange = FrameRange(0, 128);
    return record;
}

// Spreads 0 to 640 Hz over 640 pixels: one pixel is 1 Hz, and no two bins share a row.
LinLogConverter linearAxis()
{
    LinLogConverter axis(1.0);
    axis.setScaleMode(LinLogConverter::kLinear, false);
    axis.setPixelSize(640);
    axis.setRange(false, 0.0, 640.0);
    return axis;
}

} // namespace

TEST(SpectrumRecordPeaks, AFrequencyNearAPeakFindsItsInterpolatedTop)
{
    const SpectrumRecord record = twoPeaks();
    const LinLogConverter axis = linearAxis();
    const SpectrumRecordPeaks peaks(record, kRate, &axis);
    ASSERT_TRUE(peaks.hasValidData());
    ASSERT_TRUE(peaks.hasPeakMap());
    EXPECT_TRUE(peaks.bufferHasLevels());
    // The expected top is the vertex of a parabola through a bin and its two neighbours. For bin
    // 30 with -50, -40 and -44 the shift is (-44 + 50) / (2 * 14) = 6 / 28 of a bin, and the level
    // rises by 6 * 6 / (8 * 14) = 36 / 112. Bin 10 has equal neighbours, so its top stays at 100
    // Hz and -20.
    struct Case {
        double from;
        double peak;
        double level;
    };
    // The weaker peak's top lies right of its bin: 300 + 10 * 6 / 28 Hz.
    for (const Case c : { Case { 112.0, 100.0, -20.0 }, Case { 91.0, 100.0, -20.0 },
             Case { 285.0, 300.0 + 60.0 / 28.0, -40.0 + 36.0 / 112.0 } }) {
        SCOPED_TRACE(c.from);
        double frequency = c.from;
        double amplitude = 0.0;
        double position = 0.0;
        ASSERT_TRUE(peaks.findPeak(AnalyzerSpectrumModel::Spectrum, true, frequency, amplitude, position));
        EXPECT_NEAR(frequency, c.peak, 1e-3);
        EXPECT_NEAR(amplitude, c.level, 1e-3);
        EXPECT_NEAR(position, axisPosition(axis, frequency), 1e-9) << "positions are pixels of the axis";
    }
}

TEST(SpectrumRecordPeaks, BetweenTwoPeaksTheNearerOnTheAxisWins)
{
    const SpectrumRecord record = twoPeaks();
    const LinLogConverter axis = linearAxis();
    const SpectrumRecordPeaks onAxis(record, kRate, &axis);
    const SpectrumRecordPeaks withoutAxis(record, kRate, nullptr);
    // 260 Hz is 160 Hz from the strong peak but only about 42 Hz from the weak one, and its own
    // bin 26 lies in the valley at -80. The same start therefore gives three different answers
    // below.
    double frequency = 260.0;
    double amplitude = 0.0;
    double position = 0.0;
    ASSERT_TRUE(onAxis.findPeak(AnalyzerSpectrumModel::Spectrum, true, frequency, amplitude, position));
    EXPECT_NEAR(frequency, 300.0 + 60.0 / 28.0, 1e-3) << "the weaker peak is nearer";
    frequency = 260.0;
    ASSERT_TRUE(onAxis.findPeak(AnalyzerSpectrumModel::Spectrum, false, frequency, amplitude, position));
    EXPECT_EQ(frequency, 260.0) << "without interpolation the strongest bin of the row, its own";
    EXPECT_EQ(amplitude, -80.0);
    frequency = 260.0;
    ASSERT_TRUE(withoutAxis.findPeak(AnalyzerSpectrumModel::Spectrum, false, frequency, amplitude, position));
    EXPECT_EQ(frequency, 100.0) << "without an axis the stronger peak";
    EXPECT_EQ(position, 10.0) << "positions are bins";
}

TEST(SpectrumRecordPeaks, OnACoarseAxisTheStrongestBinOfTheRowLeadsTheSearch)
{
    // 16 rows of 40 Hz: the bins 8 to 11 (80 to 110 Hz) share a row, which holds a small peak at
    // bin 8 beside the strong one at bin 10.
    SpectrumRecord record = twoPeaks();
    // Bin 8 becomes a local peak of its own, -30 against -80 below it and -35 above, so a search
    // that began there would stop there.
    record.buffer.values[8] = -30.0f;
    record.buffer.values[9] = -35.0f;
    LinLogConverter axis(1.0);
    axis.setScaleMode(LinLogConverter::kLinear, false);
    axis.setPixelSize(16);
    axis.setRange(false, 0.0, 640.0);
    const SpectrumRecordPeaks peaks(record, kRate, &axis);
    // The strong bin has -35 and -30 beside it, so the interpolated level rises by 5 * 5 / (8 *
    // 25) = 25 / 200 above -20.
    struct Case {
        bool interpolate;
        double peak;
        double level;
    };
    // Interpolated, the strong peak's top leans towards bin 11: 100 + 10 * 5 / 50 Hz.
    for (const Case c : { Case { false, 100.0, -20.0 }, Case { true, 101.0, -20.0 + 25.0 / 200.0 } }) {
        SCOPED_TRACE(c.interpolate);
        double frequency = 80.0;
        double amplitude = 0.0;
        double position = 0.0;
        ASSERT_TRUE(peaks.findPeak(AnalyzerSpectrumModel::Spectrum, c.interpolate, frequency, amplitude, position));
        EXPECT_NEAR(frequency, c.peak, 1e-3) << "the row's strong peak, not the small one the frequency lies on";
        EXPECT_NEAR(amplitude, c.level, 1e-3);
        EXPECT_NEAR(position, axisPosition(axis, frequency), 1e-9);
    }
    // Without an axis there are no rows: the search starts at the frequency's own bin.
    double frequency = 80.0;
    double amplitude = 0.0;
    double position = 0.0;
    ASSERT_TRUE(SpectrumRecordPeaks(record, kRate, nullptr)
                    .findPeak(AnalyzerSpectrumModel::Spectrum, false, frequency, amplitude, position));
    EXPECT_EQ(frequency, 80.0);
}

TEST(SpectrumRecordPeaks, NothingIsFoundOutsideTheSpectrumOrWithoutOne)
{
    const SpectrumRecord record = twoPeaks();
    const SpectrumRecordPeaks peaks(record, kRate, nullptr);
    double amplitude = 0.0;
    double position = 0.0;
    // The bins run from 0 to 63, so 640 Hz, half the rate, is already one bin past the end. 0 Hz
    // is refused too: both ends of the range are left out.
    for (double outside : { 0.0, -5.0, 640.0, 5000.0 }) {
        double frequency = outside;
        EXPECT_FALSE(peaks.findPeak(AnalyzerSpectrumModel::Spectrum, true, frequency, amplitude, position))
            << outside;
    }
    double frequency = 100.0;
    EXPECT_FALSE(peaks.findPeak(AnalyzerSpectrumModel::SmoothedSpectrum, true, frequency, amplitude, position))
        << "the record has no smoothed curve";
    const SpectrumRecord empty;
    EXPECT_FALSE(SpectrumRecordPeaks(empty, kRate, nullptr).hasValidData());
}

TEST(SpectrumRecordPeaks, TheSpectrogramSnapsToThePeakAndWithoutOneKeepsTheFrequency)
{
    const SpectrumRecord record = twoPeaks();
    const SpectrumRecord empty;
    const SpectrumRecordPeaks peaks(record, kRate, nullptr);
    const SpectrumRecordPeaks none(empty, kRate, nullptr);
    const AnalyzerDisplayMode& spectrogram = AnalyzerDisplayMode::forMode(2);
    EXPECT_NEAR(spectrogram.snapToPeak(&peaks, 0.0, 108.0), 100.0, 1e-3);
    // With no spectrum to search, the caller gets its own 108 Hz back and not a zero or an error
    // value.
    EXPECT_EQ(spectrogram.snapToPeak(&none, 0.0, 108.0), 108.0);
    EXPECT_EQ(AnalyzerDisplayMode::forMode(0).snapToPeak(&peaks, 0.0, 108.0), 108.0)
        << "without an analyzer nothing snaps";
}
