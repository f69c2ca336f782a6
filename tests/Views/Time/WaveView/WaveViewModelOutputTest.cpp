/*
 * Feeds synthetic sine signals through the wave view's model and checks the numbers it produces,
 * without a window. A MemoryAudioSource backs a WaveViewData summary, which the output tests
 * initialize first. A WaveViewModelInput describes range, width and ring capacity; update()
 * settles the scale and what is out of date, then compute() fills the samples or the column ring.
 * The last tests check the input's update levels and pixel lookup, and the streamed peak search,
 * by themselves.
 */
#include "Views/Time/WaveView/WaveViewModelOutput.h"

#include "Views/Time/WaveSummary/PeakMagnitude.h"
#include "Views/Time/WaveSummary/WaveViewData.h"
#include "Views/Time/WaveView/WaveViewModelInput.h"
#include "WaveSummary/MemoryAudioSource.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

std::vector<float> sine(std::size_t count, double period, double offset = 0.0)
{
    std::vector<float> samples(count);
    for (std::size_t i = 0; i < count; ++i)
        samples[i] = static_cast<float>(0.5 * std::sin(2.0 * M_PI * double(i) / period) + offset);
    return samples;
}

// Capacity caps the column count, so a test that wants all its columns passes a capacity at least
// as large. Level 0 is that of a fresh input, so the request counts as entirely new.
WaveViewModelInput request(const FrameRange& frames, int32_t columns, int32_t capacity)
{
    WaveViewModelInput input;
    input.setRingCapacity(capacity);
    input.setAvailableWidth(columns, false, true);
    input.changeFrameRange(frames);
    input.requestUpdate(0);
    return input;
}

} // namespace

TEST(WaveViewModelOutput, FramesPerColumnAndMode)
{
    MemoryAudioSource source(sine(5000, 100));
    WaveViewData summary(&source);
    ASSERT_TRUE(summary.initialize(nullptr));
    WaveViewModelOutput output(&summary);

    // 1200 frames over 100 columns are exactly 12 each, which still counts as sample mode.
    output.update(request({ 0, 1200 }, 100, 100), nullptr);
    EXPECT_FALSE(output.isColumnMode());
    EXPECT_EQ(output.framesPerColumn(), 12.0);

    // 12.01 frames per column switches to column mode and is rounded up to 13; 1201 / 13 leaves 92
    // whole columns.
    output.update(request({ 0, 1201 }, 100, 100), nullptr);
    EXPECT_TRUE(output.isColumnMode());
    EXPECT_EQ(output.framesPerColumn(), 13.0);
    EXPECT_EQ(output.columnCount(), 92);
    EXPECT_EQ(output.columnRange(), FrameRange(0, 92));

    // Sample mode keeps fractions when whole frames are not asked for.
    WaveViewModelInput fractional = request({ 0, 1150 }, 100, 100);
    fractional.setAvailableWidth(100, false, false);
    output.update(fractional, nullptr);
    EXPECT_DOUBLE_EQ(output.framesPerColumn(), 11.5);
}

TEST(WaveViewModelOutput, NoColumnsMeansNothingComputed)
{
    MemoryAudioSource source(sine(5000, 100));
    WaveViewData summary(&source);
    ASSERT_TRUE(summary.initialize(nullptr));
    WaveViewModelOutput output(&summary);
    // Zero width would make the scale a division by zero; the model has to answer 0 and empty
    // ranges, and compute() has to cope with them.
    output.update(request({ 0, 1200 }, 0, 0), nullptr);
    EXPECT_EQ(output.framesPerColumn(), 0.0);
    EXPECT_FALSE(output.isColumnMode());
    EXPECT_TRUE(output.columnRange().isEmpty());
    EXPECT_TRUE(output.availableRange.isEmpty());
    output.compute();
    EXPECT_TRUE(output.samples().empty());
}

TEST(WaveViewModelOutput, SampleModeHoldsTheVisibleFrames)
{
    const std::vector<float> samples = sine(5000, 100);
    MemoryAudioSource source(samples);
    WaveViewData summary(&source);
    ASSERT_TRUE(summary.initialize(nullptr));
    WaveViewModelOutput output(&summary);
    output.update(request({ 100, 600 }, 100, 100), nullptr);
    output.compute();
    ASSERT_EQ(output.samples().size(), 500u);
    EXPECT_EQ(output.samples()[0], samples[100]);
    EXPECT_EQ(output.samples()[499], samples[599]);
}

TEST(WaveViewModelOutput, ColumnsAreSmoothedAndScrollingComputesOnlyEnteringColumns)
{
    const std::vector<float> samples = sine(200000, 3000);
    MemoryAudioSource source(samples);
    WaveViewData summary(&source);
    ASSERT_TRUE(summary.initialize(nullptr));
    WaveViewModelOutput output(&summary);
    output.update(request({ 0, 50000 }, 100, 100), nullptr);
    output.compute();
    EXPECT_FALSE(output.isLine());
    ASSERT_EQ(output.framesPerColumn(), 500.0);
    const WaveColumn& fifth = output.ring()[5];
    EXPECT_EQ(fifth.firstFrame, 2500);
    EXPECT_EQ(fifth.smoothedMaximum,
        std::max({ output.ring()[4].maximum, fifth.maximum, output.ring()[6].maximum }));
    EXPECT_FLOAT_EQ(fifth.smoothedRms,
        0.25f * output.ring()[4].rms + 0.5f * fifth.rms + 0.25f * output.ring()[6].rms);
    // The first column has no left neighbour and keeps its own maximum, although column 1 holds
    // the higher crest at frame 750.
    EXPECT_EQ(output.ring()[0].smoothedMaximum, output.ring()[0].maximum);
    output.resetRangeModel();

    // Ten columns further: only those are computed, into the slots the ring start frees.
    WaveViewModelInput scrolled = request({ 0, 50000 }, 100, 100);
    scrolled.setRangeAndColumns({ 5000, 55000 }, 100);
    // Set after the range, since setRangeAndColumns can change the level too; 1 is the level of a
    // plain range change.
    scrolled.setUpdateLevel(1);
    output.update(scrolled, nullptr);
    EXPECT_EQ(output.invalidRange(0), FrameRange(100, 110));
    EXPECT_EQ(output.ringOffset(), 10);
    output.compute();
    for (int column : { 10, 50, 109 }) {
        // Slots wrap at 100: column 109 is in slot (99 + 10) % 100 = 9, which column 9 has left,
        // while column 50 stays in slot 50.
        const WaveColumn& c = output.ring()[std::size_t((column - 10 + output.ringOffset()) % 100)];
        EXPECT_EQ(c.firstFrame, column * 500) << column;
    }
    EXPECT_EQ(output.validDataColumns(), FrameRange(10, 110));
}

TEST(WaveViewModelOutput, GrowingRecordExtendsTheDataColumns)
{
    MemoryAudioSource source(sine(10000, 100));
    WaveViewData summary(&source);
    ASSERT_TRUE(summary.initialize(nullptr));
    MemoryAudioSource growing(sine(40000, 100));
    WaveViewModelOutput output(&summary);
    // At 500 frames per column the summary's 10000 frames give 20 columns and the growing source's
    // 40000 give 80.
    output.update(request({ 0, 50000 }, 100, 100), &growing);
    EXPECT_EQ(output.availableRange, FrameRange(0, 20));
    EXPECT_EQ(output.dataRange, FrameRange(0, 80));
}

TEST(WaveViewModelOutput, SignalAboveZeroIsDrawnAsALine)
{
    MemoryAudioSource source(sine(100000, 700, 0.6));
    WaveViewData summary(&source);
    ASSERT_TRUE(summary.initialize(nullptr));
    WaveViewModelOutput output(&summary);
    output.update(request({ 0, 50000 }, 100, 100), nullptr);
    output.compute();
    EXPECT_TRUE(output.isLine());
    ASSERT_EQ(output.samples().size(), 100u);
    // A 500-frame column can miss the 700-frame period's crest: column 2 covers 1000 to 1499,
    // between the crests at 875 and 1575. Its 1.1 has to come from the smoothing over its
    // neighbours.
    for (float peak : output.samples())
        EXPECT_NEAR(peak, 1.1f, 1e-3f);
}

TEST(WaveViewModelOutput, PixelMappingFollowsTheLaneHeader)
{
    MemoryAudioSource source(sine(100000, 700));
    WaveViewData summary(&source);
    ASSERT_TRUE(summary.initialize(nullptr));
    WaveViewModelOutput output(&summary);
    WaveViewModelInput input = request({ 0, 50000 }, 200, 200);
    input.setAvailableWidth(200, true, true);
    const int columns = 200 - WaveViewModelInput::laneMargin() - WaveViewModelInput::laneGap();
    EXPECT_EQ(input.columns(), columns);
    output.update(input, nullptr);
    const AxisMapping& mapping = output.pixelMapping();
    const double f = output.framesPerColumn();
    EXPECT_DOUBLE_EQ(mapping.valueToPixel(0.0), WaveViewModelInput::laneMargin());
    EXPECT_DOUBLE_EQ(mapping.valueToPixel(f * output.columnCount()), WaveViewModelInput::laneMargin() + output.columnCount());
}

TEST(WaveViewModelInput, UpdateLevels)
{
    WaveViewModelInput input;
    EXPECT_EQ(input.updateLevel(), 0);
    input.markClean();
    EXPECT_TRUE(input.changeFrameRange({ 0, 100 }));
    EXPECT_EQ(input.updateLevel(), 1);
    EXPECT_FALSE(input.changeFrameRange({ 0, 100 }));
    input.requestUpdate(3);
    EXPECT_EQ(input.updateLevel(), 1);
    input.setRangeAndColumns({ 0, 100 }, 10);
    EXPECT_EQ(input.updateLevel(), 4);
    input.setRingCapacity(50);
    EXPECT_EQ(input.updateLevel(), 0);
    input.markClean();
    input.setAvailableWidth(40, false, true);
    EXPECT_EQ(input.columns(), 40);
    EXPECT_EQ(input.updateLevel(), 0);
    input.markClean();
    // Capacity 50 caps this width, so going from 60 to 70 leaves the columns at 50 and gives level
    // 4 instead of 0.
    input.setAvailableWidth(60, false, true);
    EXPECT_EQ(input.columns(), 50);
    input.markClean();
    input.setAvailableWidth(70, false, true);
    EXPECT_EQ(input.updateLevel(), 4);
}

TEST(WaveViewModelInput, FrameAtPixelIsNeverNegative)
{
    WaveViewModelInput input;
    AxisMapping mapping;
    mapping.setRanges(1000, 2000, 10, 110);
    input.setPixelMapping(mapping);
    EXPECT_EQ(input.frameAtPixel(60), 1500);
    EXPECT_EQ(input.frameAtPixel(10), 1000);
    // Ten frames per pixel would put this at 1000 - 2100 = -1100, which is clamped to 0.
    EXPECT_EQ(input.frameAtPixel(-200), 0);
}

TEST(PeakMagnitude, StreamsTheRangeInBlocks)
{
    std::vector<float> samples = sine(2 * 100000, 100);
    // The second channel of the last frame holds the peak, and it is negative: 0.9 comes out if
    // the search reaches the end, reads both channels and takes absolute values.
    samples[2 * 99999 + 1] = -0.9f;
    MemoryAudioSource source(samples, 2);
    WaveViewData summary(&source);
    source.reads = 0;
    EXPECT_FLOAT_EQ(peakMagnitudeInRange(summary, { 0, 100000 }), 0.9f);
    EXPECT_EQ(source.reads, 3);
    EXPECT_EQ(peakMagnitudeInRange(summary, { 10, 10 }), 0.0f);
}
