/*
 * Checks the axis that maps frequencies to pixels, linearly or by octaves, and the ways its range
 * changes: setting, scrolling, centring, zooming and loading. The requested range is kept apart
 * from the axis ends, which may move outwards to the edges of piano keys. Key edges and note names
 * come from the globally installed NoteScale, so tests that need them install a small scale of
 * their own first. Unless a test sets otherwise, an axis is logarithmic and 100 pixels long, which
 * the expected numbers build on.
 */
#include "Analysis/Display/LinLogConverter.h"
#include "Analysis/Display/NoteScale.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Equal temperament at A4 = 440 Hz with the piano-key grid of 28 steps an octave.
class TestNoteScale : public NoteScale {
public:
    double c0() const { return 440.0 * std::exp2(-57.0 / 12.0); }
    int noteIndex(double f) const override
    {
        // Zero and negative frequencies are caught first because they have no logarithm; the rest
        // is rounded to the nearest semitone and held within 0..156.
        return f <= 0 ? 0 : std::clamp(static_cast<int>(std::lround(12 * std::log2(f / 440.0) + 57)), 0, 156);
    }
    // Only the Cs count as scale notes here: 440 Hz, index 57, gives -1, and index 60 gives 5.
    int scaleNoteIndex(double f) const override { return noteIndex(f) % 12 == 0 ? noteIndex(f) / 12 : -1; }
    std::string noteName(int index) const override { return "N" + std::to_string(index); }
    int keyPosition(int index) const override
    {
        // Left edges of the twelve keys within an octave, in grid steps from its C. Index 57 gives
        // 28 × 4 + 19 = 131. The index must not be negative, as it selects the array element
        // directly.
        static const int offsets[12] = { -1, 2, 3, 6, 7, 11, 14, 15, 18, 19, 22, 23 };
        return 28 * (index / 12) + offsets[index % 12];
    }
    // Entry 1 is C0, so entry 0 lies one step below it and entry 134 is 440 Hz.
    double gridFrequency(int entry) const override { return c0() * std::exp2((entry - 1) / 28.0); }
    int gridSize() const override { return 393; }
};

// Installs the scale for the lifetime of a test and clears it on every way out, so that no pointer
// to the destroyed member stays behind. It sets null rather than the scale installed before.
struct InstalledScale {
    TestNoteScale scale;
    InstalledScale() { NoteScale::install(&scale); }
    ~InstalledScale() { NoteScale::install(nullptr); }
};

} // namespace

// Axis values are octaves above the 16 Hz reference, so the start is 0 and the end about 8.03. On
// such an axis the middle pixel is the geometric mean of the ends, about 258.8 Hz, not the
// arithmetic one.
TEST(LinLogConverter, NewAxisIsLogarithmicOverTheDefaultRange)
{
    LinLogConverter axis(1.0);
    EXPECT_EQ(axis.scaleMode(), LinLogConverter::kLogarithmic);
    EXPECT_DOUBLE_EQ(axis.referenceFrequency(), 16.0);
    EXPECT_DOUBLE_EQ(axis.axisStart(), 0.0);
    EXPECT_DOUBLE_EQ(axis.axisEnd(), std::log2(4186.0 / 16.0));
    EXPECT_DOUBLE_EQ(axis.pixelLength(), 100.0);
    EXPECT_TRUE(axis.isChanged());
    EXPECT_NEAR(axis.frequencyToPixel(16.0), 0.0, 1e-9);
    EXPECT_NEAR(axis.frequencyToPixel(4186.0), 100.0, 1e-9);
    EXPECT_NEAR(axis.pixelToFrequency(50.0), std::sqrt(16.0 * 4186.0), 1e-6);
}

// In the first case the minimum 5 rises to the lowest frequency 10, and since 3 is not above it,
// the maximum becomes 10 + 1 = 11. The lowest frequency binds the logarithmic axis only; a linear
// one keeps 2 Hz.
TEST(LinLogConverter, RangeRules)
{
    struct Case {
        const char* what;
        int mode;
        double lowest;
        bool swapAllowed;
        double min, max;
        double expectedMin, expectedMax;
    };
    const Case cases[] = {
        { "raised to the lowest, widened", 1, 10.0, true, 5.0, 3.0, 10.0, 11.0 },
        { "swapped", 1, 1.0, true, 500.0, 200.0, 200.0, 500.0 },
        { "kept reversed", 0, 1.0, false, 500.0, 200.0, 500.0, 200.0 },
        { "not finite", 0, 1.0, true, NAN, INFINITY, 0.0, 1.0 },
        { "linear below the lowest", 0, 10.0, true, 2.0, 300.0, 2.0, 300.0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LinLogConverter axis(c.lowest);
        // Mode and swapping are set first because setRange applies its rules according to them.
        axis.setScaleMode(c.mode, false);
        axis.setSwapAllowed(c.swapAllowed);
        axis.setRange(false, c.min, c.max);
        EXPECT_DOUBLE_EQ(axis.requiredMinimum(), c.expectedMin);
        EXPECT_DOUBLE_EQ(axis.requiredMaximum(), c.expectedMax);
    }
}

TEST(LinLogConverter, PianoKeysMoveOnlyTheAxisEnds)
{
    InstalledScale installed;
    LinLogConverter axis(1.0);
    axis.setRange(true, 440.0, 880.0);
    EXPECT_DOUBLE_EQ(axis.requiredMinimum(), 440.0);
    EXPECT_DOUBLE_EQ(axis.requiredMaximum(), 880.0);
    // A keys are 4 grid steps wide and centred on their note.
    EXPECT_NEAR(axis.minimumFrequency(), 440.0 * std::exp2(-2.0 / 28.0), 1e-9);
    EXPECT_NEAR(axis.maximumFrequency(), 880.0 * std::exp2(2.0 / 28.0), 1e-9);

    axis.setRange(true, 10.0, 19000.0); // outside [16, 18000]: unchanged
    EXPECT_NEAR(axis.minimumFrequency(), 10.0, 1e-9);
    EXPECT_NEAR(axis.maximumFrequency(), 19000.0, 1e-6);

    axis.setRange(false, 16.35, 880.0);
    axis.setScaleMode(LinLogConverter::kLinear, true); // re-apply turns piano keys on
    EXPECT_TRUE(axis.adjustPianoKeys());
    EXPECT_EQ(axis.lowestNoteIndex(), 0);
    // Even one pixel of scrolling switches the alignment to piano keys off.
    axis.scrollByPixels(1.0);
    EXPECT_FALSE(axis.adjustPianoKeys());
}

// Negative pixels move the range upwards. 1000 to 4000 Hz is two octaves on 100 pixels, so -50
// pixels add one octave. At a limit the whole range stops instead of shrinking: with 200000 Hz on
// top, the factor of 4 puts the minimum at 50000 Hz.
TEST(LinLogConverter, ScrollingKeepsTheSpanAndStopsAtTheLimits)
{
    LinLogConverter log(1.0);
    log.setRange(false, 1000.0, 4000.0);
    log.scrollByPixels(-50.0); // half the axis towards higher frequencies
    EXPECT_NEAR(log.requiredMinimum(), 2000.0, 1e-6);
    EXPECT_NEAR(log.requiredMaximum(), 8000.0, 1e-6);
    log.scrollByPixels(-1000.0);
    EXPECT_NEAR(log.requiredMaximum(), 200000.0, 1e-6);
    EXPECT_NEAR(log.requiredMinimum(), 50000.0, 1e-6);
    log.scrollByPixels(5000.0);
    EXPECT_NEAR(log.requiredMinimum(), 1.0, 1e-9);
    EXPECT_NEAR(log.requiredMaximum(), 4.0, 1e-9);

    // The linear axis stops at 20000 Hz instead. Each pixel is worth 20 Hz here, so the scroll
    // asks for 20000 Hz more and the 2000 Hz span ends up against the limit.
    LinLogConverter linear(1.0);
    linear.setScaleMode(LinLogConverter::kLinear, false);
    linear.setRange(false, 1000.0, 3000.0);
    linear.scrollByPixels(-1000.0);
    EXPECT_NEAR(linear.requiredMinimum(), 18000.0, 1e-6);
    EXPECT_NEAR(linear.requiredMaximum(), 20000.0, 1e-6);
}

TEST(LinLogConverter, CentreOnFrequencyBringsItToTheCentre)
{
    for (bool logarithmic : { true, false }) {
        LinLogConverter axis(1.0);
        axis.setScaleMode(logarithmic ? 1 : 0, false);
        axis.setRange(false, 100.0, 1600.0);
        axis.setPixelSize(200);
        // The span is kept: four octaves give 250 to 4000 Hz, the linear 1500 Hz give 250 to 1750
        // Hz. Both stay clear of the limits, which would push the frequency off centre.
        axis.centreOnFrequency(1000.0);
        EXPECT_NEAR(axis.frequencyToPixel(1000.0), axis.centrePixel(), 1.0) << logarithmic;
    }
}

TEST(LinLogConverter, ZoomAroundPixelKeepsThePivotAndRefusesTooNarrowRanges)
{
    LinLogConverter axis(1.0);
    axis.setRange(false, 100.0, 1600.0);
    // Must be read before zooming, which changes the mapping. A quarter of the way along four
    // octaves from 100 Hz is 200 Hz.
    const double pivotFrequency = axis.pixelToFrequency(25.0);
    ASSERT_TRUE(axis.zoomAroundPixel(false, 25.0, 0.0, 2.0));
    EXPECT_NEAR(axis.requiredMaximum() / axis.requiredMinimum(), 4.0, 1e-9); // 4 octaves to 2
    EXPECT_NEAR(axis.pixelToFrequency(25.0), pivotFrequency, 1e-6);

    LinLogConverter narrow(1.0);
    narrow.setRange(false, 440.0, 440.0 * std::exp2(0.5));
    // Half an octave is 600 cents, and a factor of 2.5 would leave 240.
    EXPECT_FALSE(narrow.zoomAroundPixel(false, 50.0, 0.0, 2.5)); // would be 240 cents
    EXPECT_FALSE(narrow.zoomAroundPixel(false, 50.0, 0.0, 0.0));
    EXPECT_FALSE(narrow.zoomAroundPixel(false, 50.0, 0.0, 1e-6)); // far beyond 200 kHz
    // This factor stretches half an octave to 500, and the range is cut off at the upper limit.
    EXPECT_TRUE(narrow.zoomAroundPixel(true, 50.0, 0.0, 1e-3));
    EXPECT_DOUBLE_EQ(narrow.requiredMaximum(), 200000.0);
}

TEST(LinLogConverter, WheelZoomAccumulatesAndRestoresARefusedStep)
{
    LinLogConverter axis(1.0);
    axis.setRange(false, 200.0, 3200.0);
    LinLogWheelZoomState state;
    // A delta of 120 zooms by 1.1, and the state adds deltas up, so two steps give 1.1 × 1.1 =
    // 1.21.
    ASSERT_TRUE(axis.zoomByWheel(state, 50.0, 1.0, 120.0));
    const double span = std::log2(axis.requiredMaximum() / axis.requiredMinimum());
    EXPECT_NEAR(span, 4.0 / 1.1, 1e-9);
    ASSERT_TRUE(axis.zoomByWheel(state, 50.0, 1.0, 120.0));
    EXPECT_DOUBLE_EQ(state.accumulatedDelta, 240.0);
    EXPECT_NEAR(std::log2(axis.requiredMaximum() / axis.requiredMinimum()), 4.0 / 1.21, 1e-9);

    const double before = state.accumulatedDelta;
    // 62 steps in all would shrink four octaves to about 13 cents. The refused delta is taken out
    // of the state again; otherwise turning the wheel back would first have to work it off.
    EXPECT_FALSE(axis.zoomByWheel(state, 50.0, 1.0, 120.0 * 60)); // to a few cents
    EXPECT_DOUBLE_EQ(state.accumulatedDelta, before);
}

TEST(LinLogConverter, XmlRoundTripAndMissingScaleMode)
{
    InstalledScale installed;
    LinLogConverter axis(1.0);
    axis.setRange(true, 110.0, 1760.0);
    std::string text;
    axis.saveToText(text, false);

    LinLogConverter read(1.0);
    // Set to the opposite mode, so that the logarithmic one has to come from the text.
    read.setScaleMode(LinLogConverter::kLinear, false);
    ASSERT_TRUE(read.loadFromText(text.c_str()));
    EXPECT_EQ(read.scaleMode(), LinLogConverter::kLogarithmic);
    EXPECT_DOUBLE_EQ(read.requiredMinimum(), 110.0);
    EXPECT_DOUBLE_EQ(read.requiredMaximum(), 1760.0);
    EXPECT_TRUE(read.adjustPianoKeys());
    EXPECT_DOUBLE_EQ(read.minimumFrequency(), axis.minimumFrequency());

    // A missing scale mode reads as linear although a new axis is logarithmic, while a missing
    // maximum keeps its default. "yes" does not count as true. The summary takes its note names
    // from the installed scale: 50 Hz is index 19 and 4186 Hz index 96.
    LinLogConverter bare(1.0);
    ASSERT_TRUE(bare.loadFromText("<LinLog requiredMin=\"50\" adjustPianoKeys=\"yes\"/>"));
    EXPECT_EQ(bare.scaleMode(), LinLogConverter::kLinear);
    EXPECT_DOUBLE_EQ(bare.requiredMinimum(), 50.0);
    EXPECT_DOUBLE_EQ(bare.requiredMaximum(), 4186.0);
    EXPECT_FALSE(bare.adjustPianoKeys());
    EXPECT_EQ(bare.valueSummary(), "N19-N96 / 50-4186 Hz; lin");
}
