/*
 * Drives a spectrogram view and a spectrum view that share one session double, and reads the
 * results back from both. A hover set on one view goes through the session, which notes it in its
 * record and its broadcasts, and arrives at the other view, so the tests look at those places in
 * turn. Further tests cover the mappings from time, frequency and intensity to pixels, the backing
 * image, the text readouts, the cursor lines and the marker hits. The options are global to the
 * process, so a value changed here outlives its test unless it is put back.
 */
#include "View/FrequencySessionDouble.h"

#include "Rhi/Sinks/LineSinkPen.h"
#include "Rhi/Sinks/LineSinkRhi.h"
#include "Settings/Analyzer/AnalyzerDisplayType.h"
#include "Views/Frequency/Atlas/HoverCursorInfo.h"
#include "Views/Frequency/View/FrequencyViewSpectrogram.h"
#include "Views/Frequency/View/FrequencyViewSpectrum.h"

#include <gtest/gtest.h>

namespace {

constexpr int kWidth = 400;
constexpr int kHeight = 200; // 20 Hz a pixel

class FrequencyViewRendererTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        session.setAxisPixels(kHeight);
        // 100 frames to a column and, below, 16000 frames to a second are what the expected
        // numbers rest on: column 120 is frame 12000, which is 0.75 s.
        session.layout(kWidth, 100, 0, 100000);
        session.record.secondsPerFrame = 1.0 / 16000;
        options().enableHoverCursor = false;
        view.setGeometry(QRect(0, 0, kWidth, kHeight));
        spectrum.setGeometry(QRect(0, 0, kWidth, kHeight));
    }
    void TearDown() override { options().analyzerDisplayMode = 2; }
    static Options::KalventGraphOptions& options() { return Options::KalventGraphOptions::global(); }

    // Declared before the views, which are given its address: members are destroyed in reverse
    // order, so the session outlives both views.
    FrequencySessionDouble session;
    FrequencyViewSpectrogram view { &session, nullptr, 1 };
    FrequencyViewSpectrum spectrum { &session, true, nullptr, 3 };
};

TEST_F(FrequencyViewRendererTest, HoverComputesFrequencyAndTimeAndMirrorsIt)
{
    // Row 149 from the top is pixel 50 from the bottom: 1000 Hz.
    view.setHoverPosition(QPoint(120, 149), true, true, false);
    EXPECT_DOUBLE_EQ(view.hoverFrequency(), 1000.0);
    EXPECT_EQ(view.hoverTimePixel(), 120.0);
    EXPECT_EQ(session.record.cursorColumn, 120);
    EXPECT_EQ(session.record.cursorFrame, 12000);
    // ASSERT rather than EXPECT, because the next lines index the first entry.
    ASSERT_EQ(session.broadcasts.size(), 1u);
    EXPECT_EQ(session.broadcasts[0].flags, 20);
    EXPECT_DOUBLE_EQ(session.broadcasts[0].value, 1000.0);
    // The second spectrum takes the frequency and shows its line there.
    EXPECT_DOUBLE_EQ(spectrum.hoverFrequency(), 1000.0);
    EXPECT_TRUE(spectrum.frequencyLineShown());
    EXPECT_DOUBLE_EQ(spectrum.hoverFrequencyPixel(), 50.0);
    EXPECT_DOUBLE_EQ(session.hoverFrequency, 1000.0);
}

TEST_F(FrequencyViewRendererTest, SpectrumViewsMirrorWithTheTimePixel)
{
    // Row 99 is pixel 200 - 1 - 99 = 100 from the bottom, so both views should stand at 2000 Hz.
    spectrum.setHoverPosition(QPoint(30, 99), true, true, false);
    ASSERT_FALSE(session.broadcasts.empty());
    // The spectrogram's hover broadcasts 20; a spectrum's adds the bit of value 8 to that, giving
    // 28.
    EXPECT_EQ(session.broadcasts.back().flags, 28);
    EXPECT_DOUBLE_EQ(view.hoverFrequency(), spectrum.hoverFrequency());
}

TEST_F(FrequencyViewRendererTest, LeavingClearsTheHoverAndTellsEveryView)
{
    view.setHoverPosition(QPoint(120, 149), true, true, false);
    view.resetHoverReadout(true);
    // -1 stands for "no pixel", since 0 is a real column and a real row.
    EXPECT_EQ(view.hoverTimePixel(), -1.0);
    EXPECT_EQ(view.hoverFrequencyPixel(), -1.0);
    EXPECT_EQ(session.record.cursorColumn, -1);
    EXPECT_EQ(session.viewUpdates, 1);
    // This way of leaving goes out through the session's told list, while clearHover() below adds
    // to the broadcasts; both carry flags 3.
    ASSERT_EQ(session.told.size(), 1u);
    EXPECT_EQ(session.told[0].flags, 3);
    EXPECT_FALSE(spectrum.frequencyLineShown());
    EXPECT_FALSE(spectrum.timeLineShown());
}

TEST_F(FrequencyViewRendererTest, ClearHoverEndsTheHoverEverywhere)
{
    view.setHoverPosition(QPoint(120, 149), true, true, false);
    view.clearHover();
    EXPECT_EQ(view.hoverFrequency(), -1.0);
    EXPECT_FALSE(view.frequencyLineShown());
    EXPECT_FALSE(view.timeLineShown());
    // The first broadcast came from setting the hover, the second from clearing it.
    ASSERT_EQ(session.broadcasts.size(), 2u);
    EXPECT_EQ(session.broadcasts[1].flags, 3);
    EXPECT_FALSE(spectrum.frequencyLineShown()) << "no line at the frequency beyond the view's top";
}

TEST_F(FrequencyViewRendererTest, EmptyRangesGiveZeroScales)
{
    // An empty range has no length to divide the width by, so the scale must come out as 0 and not
    // as infinity.
    view.setTimeRange(FrameRange(500, 500));
    EXPECT_EQ(view.timeMapping().pixelsPerValue, 0.0);
    view.intensityRangeChanged(-20.0, 0.0);
    EXPECT_EQ(view.intensityMapping().pixelsPerValue, 0.0);
    EXPECT_EQ(session.record.updateLevel, FreqViewRequestRecord::kFullRecompute);
    view.setTimeRange(FrameRange(0, 16000));
    // 16000 frames are one second over 400 pixels, so half a second lands on pixel 200; the empty
    // range before has left nothing behind.
    EXPECT_DOUBLE_EQ(view.timeMapping().valueToPixel(0.5), kWidth / 2.0);
}

TEST_F(FrequencyViewRendererTest, IntensityRunsAcrossTheFrequencyAxis)
{
    // Second spectrum, vertical frequency: intensity along x over [top - range - extra, top].
    Options::AnalyzerData& data = options().analyzerData;
    // Taken from the current options instead of fixed numbers, so the test holds whatever the
    // defaults are.
    const double top = data.colorMapTop;
    const double bottom = top - data.colorMapRange - data.spectrumExtraRange;
    spectrum.applyOptions();
    // Frequency takes the height of this view, which leaves the width for intensity: the loudest
    // value is at pixel 400, the quietest at 0.
    EXPECT_DOUBLE_EQ(spectrum.intensityMapping().valueToPixel(top), kWidth);
    EXPECT_DOUBLE_EQ(spectrum.intensityMapping().valueToPixel(bottom), 0.0);
}

TEST_F(FrequencyViewRendererTest, BackingImageFollowsThePixelSize)
{
    // QImage gives a new cache key to new or changed pixels, so an equal key after a resize to the
    // same size shows that the image was kept.
    const qint64 key = view.backingImage().cacheKey();
    view.resize(kWidth, kHeight, 1.0);
    EXPECT_EQ(view.backingImage().cacheKey(), key);
    view.resize(kWidth, kHeight, 2.0);
    EXPECT_EQ(view.backingImage().size(), QSize(2 * kWidth, 2 * kHeight));
    // A width of 0 makes the whole call void: neither the height of 50 nor the ratio of 1.0 is
    // taken over.
    view.resize(0, 50, 1.0);
    EXPECT_EQ(view.viewHeight(), kHeight);
    EXPECT_EQ(view.devicePixelRatio(), 2.0);
}

TEST_F(FrequencyViewRendererTest, OverlayAlphaFromTheTransparency)
{
    // Saved and put back at the end, because the option is global and later tests would see the
    // 50.
    const int saved = options().soundGeneratorTransparency;
    options().soundGeneratorTransparency = 50;
    view.applyOptions();
    // Half of 255 is 127.5, rounded up to 128.
    EXPECT_EQ(view.overlayAlpha(), 128);
    options().soundGeneratorTransparency = saved;
}

TEST_F(FrequencyViewRendererTest, NoteAndCents)
{
    const QString a = FrequencyViewRenderer::noteAndCents(440.0);
    const QString b = FrequencyViewRenderer::noteAndCents(446.0);
    EXPECT_TRUE(a.endsWith("+0ct")) << a.toStdString();
    // 1200 * log2(446 / 440) is about 23.4 cents, shown as a whole number.
    EXPECT_TRUE(b.endsWith("+23ct")) << b.toStdString();
    // Cutting off "+0ct" (4 characters) and "+23ct" (5) leaves the note names, which must agree:
    // 446 Hz is still nearest to the note of 440 Hz.
    EXPECT_EQ(a.chopped(4), b.chopped(5));
}

TEST_F(FrequencyViewRendererTest, StatusBarTimeUnderTheHover)
{
    HoverCursorInfo info;
    view.fillHoverCursorInfo(info);
    EXPECT_EQ(info.time, -1.0) << "no hover, no time";
    view.setTimeRange(FrameRange(0, 40000)); // 2.5 s over 400 pixels
    view.setHoverPosition(QPoint(120, 149), true, true, false);
    view.fillHoverCursorInfo(info);
    // 40000 frames over 400 pixels are 100 a pixel, so column 120 is frame 12000, and 12000 /
    // 16000 is 0.75 s.
    EXPECT_DOUBLE_EQ(info.time, 0.75);
    EXPECT_FALSE(info.timeText.isEmpty());
    // The second spectrum has no time axis: the playback cursor's time.
    session.cursor = 8000;
    spectrum.setHoverPosition(QPoint(30, 99), true, true, false);
    HoverCursorInfo spectrumInfo;
    spectrum.fillHoverCursorInfo(spectrumInfo);
    // Frame 8000 of the playback cursor at 16000 a second; the hover's x of 30 plays no part.
    EXPECT_DOUBLE_EQ(spectrumInfo.time, 0.5);
}

TEST_F(FrequencyViewRendererTest, ReadoutLines)
{
    view.setHoverPosition(QPoint(120, 149), true, true, false);
    const QStringList lines = view.hoverLinesAndText(false);
    EXPECT_TRUE(lines.contains("1000 Hz")) << lines.join('|').toStdString();
    EXPECT_TRUE(lines.contains("0 dB")) << lines.join('|').toStdString();
}

TEST_F(FrequencyViewRendererTest, PlaybackCursorWithinThreeColumnsOfTheEdgeIsHidden)
{
    LineSinkRhi sink(0);
    sink.onResize(kWidth, kHeight, 1.0);
    struct Case {
        int32_t frame;
        bool drawn;
    };
    // At 100 frames a column these are columns 396, 397 and 1 of 400. The limit applies at the
    // right edge: 397 is three columns from it and hidden, while column 1 is drawn although it is
    // close to the left edge.
    for (const Case c : { Case { 39600, true }, Case { 39700, false }, Case { 100, true } }) {
        session.cursor = c.frame;
        LineSinkPen pen(sink, true);
        view.addCursorLines(pen, false, 0.0, 0.0);
        // The count does not add up over the cases: the second expects 0 after the first has drawn
        // a line.
        EXPECT_EQ(sink.recordCount(), c.drawn ? 1 : 0) << c.frame;
        EXPECT_EQ(view.cursorPixel(), c.drawn ? c.frame / 100 : -1) << c.frame;
    }
    session.cursorHidden = true;
    LineSinkPen pen(sink, true);
    view.addCursorLines(pen, false, 0.0, 0.0);
    EXPECT_EQ(sink.recordCount(), 0);
    EXPECT_EQ(view.cursorPixel(), -1.0);
}

TEST_F(FrequencyViewRendererTest, MarkedFrequencyNeedsAPositiveValue)
{
    LineSinkRhi sink(0);
    sink.onResize(kWidth, kHeight, 1.0);
    LineSinkPen pen(sink, true);
    spectrum.addCursorLines(pen, true, 0.0, 0.0);
    EXPECT_EQ(sink.recordCount(), 0);
    // The level may be negative; it is the frequency that has to be above 0 for the line.
    spectrum.addCursorLines(pen, true, 440.0, -20.0);
    EXPECT_EQ(sink.recordCount(), 1);
}

TEST_F(FrequencyViewRendererTest, MarkerHitTest)
{
    EXPECT_EQ(view.markerAt(QPoint(10, 10), 7), -1);
    view.addMarkerTarget(4, QPoint(5, 10));
    view.addMarkerTarget(9, QPoint(15, 10));
    view.addMarkerTarget(11, QPoint(40, 10));
    // Both targets are 5 pixels away, within the radius of 7, and the one added first wins the
    // tie.
    EXPECT_EQ(view.markerAt(QPoint(10, 10), 7), 4);
    // Target 9 is about 2 pixels away, while target 4 is 9 columns off and out of reach.
    EXPECT_EQ(view.markerAt(QPoint(14, 12), 7), 9);
    // 12 pixels from target 9 and 13 from target 11, so neither is hit.
    EXPECT_EQ(view.markerAt(QPoint(27, 10), 7), -1);
    view.clearMarkerTargets();
    EXPECT_EQ(view.markerAt(QPoint(5, 10), 7), -1);
}

TEST_F(FrequencyViewRendererTest, MirroredCursorTime)
{
    view.cursorTimeChanged(20000, 1.25);
    EXPECT_TRUE(view.timeLineShown());
    EXPECT_EQ(view.hoverTimePixel(), 200.0);
    // The negative time ends the mirrored line, even though the frame is still a valid one.
    view.cursorTimeChanged(20000, -1.0);
    EXPECT_FALSE(view.timeLineShown());
    EXPECT_EQ(view.hoverTimePixel(), -1.0);
}

}
