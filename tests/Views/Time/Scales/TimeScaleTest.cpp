// Time scales: the selection band, the playback cursor and hover lines they
// paint, dragging and auto-scrolling time, the wheel flag and the handover
// of presses to the view.
#include "ScaleDoubles.h"

#include "AudioFiles/Formats/FrameNumberFormatter.h"
#include "Rhi/Panes/RhiChildWindowInput.h"
#include "Settings/Colors/ColorTable.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Views/Frequency/Input/GuiControllerQt.h"
#include "Views/Frequency/Ranged/RangedViewBase.h"
#include "Views/Frequency/Request/FreqViewRequestRecord.h"
#include "Views/Time/Ruler/TimeRulerView.h"
#include "Views/Time/Scales/FreqViewTimeScale.h"
#include "Views/Time/Scales/ScaleWindowStates.h"
#include "Views/Time/Scales/TimeRulerTimeScale.h"
#include "Views/Time/Scales/TimeScaleSession.h"
#include "Views/Time/Scales/WaveViewTimeScale.h"

#include "Support/WaveSessionDouble.h"
#include "TestSupport/TempDir.h"

#include <QCoreApplication>
#include <QDir>
#include <QMouseEvent>

#include <gtest/gtest.h>

using namespace ScaleTest;

namespace {

// Stands in for the session and records what the scales ask of it, so the tests can check the
// order and the values of the calls. The fields that describe the view are plain members which a
// test sets before it paints.
class FakeTimeSession : public FakeScaleSessionT<TimeScaleSession> {
public:
    const FrameNumberFormatter* frameNumberFormatter() override { return &formatter; }
    TimeRulerEventManager* eventManager() override { return nullptr; }
    FrameRange laneSelection() override { return selection; }
    double laneSecondsPerFrame() override { return spf; }
    FreqViewRequestRecord& freqViewInput() override { return input; }
    // The new range is also written back to the request, in columns: frames 4000 to 44000 at 100
    // frames per column become columns 40 to 440. Without this the scale would go on reading the
    // old range after a drag or a scroll. framesPerColumn must not be 0.
    void fitFreqViewFrameRange(const FrameRange& frames) override
    {
        fitted.push_back(frames);
        input.requestedColumns
            = FrameRange(frames.start / input.framesPerColumn, frames.end / input.framesPerColumn);
    }
    void freezeFreqViewRange() override { ++freezes; }
    void endFreqViewRangeDrag() override { ++dragEnds; }
    FrameRange publishedFreqViewRange() override { return published; }
    void setAnalysisCursorFrame(int32_t frame) override { analysisFrames.push_back(frame); }
    void clearAnalysisCursor() override { ++analysisClears; }
    void setHoverFrame(int32_t frame) override { hoverFrames.push_back(frame); }
    bool synchronizesReticule() override { return false; }
    void scrollTime(int pixels) override { scrolls.push_back(pixels); }
    void zoomTime(int delta, int pixel, bool wheelFlag, double seconds) override
    {
        zooms.push_back({ delta, pixel, wheelFlag, seconds });
    }
    void updateViews() override { ++viewUpdates; }
    FrameRange waveColumns() override { return FrameRange(0, 400); }
    int32_t waveFramesPerColumn() override { return 100; }
    int32_t waveColumnCount() override { return 400; }
    void setWaveViewSize(int width, int height) override { waveSize = QSize(width, height); }
    FrameRange rulerColumns() override { return FrameRange(0, 400); }
    int32_t rulerFramesPerColumn() override { return 100; }
    int32_t rulerColumnCount() override { return 400; }
    FrameRange rulerViewRange() override { return rulerRange; }
    void setRulerViewRange(const FrameRange& frames) override { rulerRange = frames; }
    double rulerSecondsPerFrame() override { return spf; }

    struct Zoom {
        int delta;
        int pixel;
        bool wheelFlag;
        double seconds;
    };

    FrameNumberFormatter formatter { true, false, 10.0 };
    FreqViewRequestRecord input;
    FrameRange selection;
    FrameRange published;
    // 40000 frames at 4000 frames per second are 10 seconds, the same span as the frequency view
    // set up by the fixture.
    FrameRange rulerRange { 0, 40000 };
    double spf = 1.0 / 4000.0;
    std::vector<FrameRange> fitted;
    std::vector<int32_t> analysisFrames;
    std::vector<int32_t> hoverFrames;
    std::vector<int> scrolls;
    std::vector<Zoom> zooms;
    QSize waveSize;
    int freezes = 0;
    int dragEnds = 0;
    int analysisClears = 0;
    int viewUpdates = 0;
};

// Records the presses a scale passes on to its view. The selection edge is hit on one exact column
// and just while nearEdge is set, so tests that leave it alone get ordinary presses.
class FakeView : public RangedViewBase {
public:
    FakeView()
        : RangedViewBase(nullptr, nullptr, 2)
    {
    }
    bool isNearSelectionEdge(QPoint p) override { return nearEdge && p.x() == edgeX; }
    void beginDragSelect(QPoint p, int mode) override { handovers.push_back({ p, mode }); }
    void placeCursor(double pixel) { setCursorPixel(pixel); }

    bool nearEdge = false;
    int edgeX = -1;
    std::vector<std::pair<QPoint, int>> handovers;
};

// The scales hold pointers to the session and the view. They are created inside the tests and so
// go away before these members do.
class TimeScales : public ::testing::Test {
protected:
    void SetUp() override
    {
        // 10 s over 400 pixels: 40 pixels per second.
        session.input.framesPerColumn = 100;
        session.input.secondsPerFrame = session.spf;
        session.input.requestedColumns = FrameRange(0, 400);
        // Ten times the frames in view, so scrolling forward does not meet the end of the data
        // unless a test lowers this.
        session.input.dataFrames = 400000;
    }

    // Setting the geometry and painting once brings the scale to the session's range, so tests
    // start with a valid axis and no repaint pending.
    std::unique_ptr<WaveViewTimeScale> waveScale()
    {
        auto scale = std::make_unique<WaveViewTimeScale>(&session, nullptr, &view, nullptr, 56);
        scale->setGeometry(QRect(0, 0, 400, 30));
        scale->paintBitmap();
        return scale;
    }

    // Unlike a caller that goes through the scale, these tests change the session, the view or the
    // options behind its back. update() therefore comes first, or paintBitmap() could find nothing
    // to do.
    static QImage image(ScaleWindow& scale, const char* name)
    {
        scale.update();
        EXPECT_TRUE(scale.paintBitmap());
        const QImage picture = scale.image(scale.nextIndex());
        picture.save(QDir::temp().filePath(QString::fromLatin1(name)));
        return picture;
    }

    void mouse(
        ScaleWindow& scale, QEvent::Type type, QPoint at, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QMouseEvent event(type, at, at, Qt::LeftButton,
            type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, modifiers);
        QCoreApplication::sendEvent(scale.input(), &event);
    }

    Options::KalventGraphOptions options { true };
    FakeTimeSession session;
    FakeView view;
};

// Small distances are taken as they are and cut at 15; from 100 on the full distance counts again,
// so the step jumps from 15 at 99 to 100 at 100. Negative distances mirror this, and 0 does not
// scroll.
TEST(TimeScaleSteps, AutoScrollStepFollowsTheDistance)
{
    struct Case {
        int distance;
        int step;
    };
    for (const Case& c :
        { Case { 10, 10 }, Case { 15, 15 }, Case { 16, 15 }, Case { 50, 15 }, Case { 99, 15 },
            Case { 100, 100 }, Case { 120, 120 }, Case { -50, -15 }, Case { -120, -120 }, Case { 0, 0 } })
        EXPECT_EQ(TimeScaleBase::autoScrollStep(c.distance), c.step) << c.distance;
}

TEST_F(TimeScales, WaveScaleTakesTheOutputRangeAndLabelsSeconds)
{
    auto scale = waveScale();
    EXPECT_DOUBLE_EQ(scale->minimumValue(), 0.0);
    // 400 columns of 100 frames are 40000 frames, or 10 seconds at 4000 frames per second.
    EXPECT_DOUBLE_EQ(scale->maximumValue(), 10.0);
    EXPECT_EQ(scale->axisLengthOverride, 400);
    // The scale passes its own size on to the session as the size of the wave view.
    EXPECT_EQ(session.waveSize, QSize(400, 30));
    EXPECT_EQ(scale->painterOfTicks().axisKind, 0);
    EXPECT_EQ(scale->initialStateNumber(), int(ScaleWindowStates::kTimeScaleWaitState));
}

TEST_F(TimeScales, SelectionBandEdgesAndCursorLine)
{
    auto scale = waveScale();
    session.selection = FrameRange(4000, 12000); // 1 s to 3 s: pixels 40 to 120
    // Pixel 200 lies outside the band, so the cursor line cannot be confused with an edge.
    view.placeCursor(200.0);
    const QImage picture = image(*scale, "scales_time_selection.png");
    QColor band = ColorTable::getQColor(ColorTable::SelectedScaleBackground);
    QColor edge = ColorTable::getQColor(ColorTable::SelectionLine);
    edge.setAlpha(255);
    QColor cursor = ColorTable::getQColor(ColorTable::PlaybackPositionLine);
    cursor.setAlpha(255);
    EXPECT_EQ(picture.pixelColor(80, 1).rgb(), band.rgb());
    // On the first and last pixel of the band the edge line covers the band colour.
    EXPECT_EQ(picture.pixelColor(40, 1).rgb(), edge.rgb());
    EXPECT_EQ(picture.pixelColor(120, 1).rgb(), edge.rgb());
    EXPECT_EQ(picture.pixelColor(200, 1).rgb(), cursor.rgb());
    EXPECT_NE(picture.pixelColor(30, 1).rgb(), band.rgb());

    // No band for an empty selection; no cursor line with the option off.
    session.selection = FrameRange(4000, 4000);
    options.showPlaybackCursor = false;
    const QImage plain = image(*scale, "scales_time_plain.png");
    EXPECT_NE(plain.pixelColor(80, 1).rgb(), band.rgb());
    EXPECT_NE(plain.pixelColor(40, 1).rgb(), edge.rgb());
    EXPECT_NE(plain.pixelColor(200, 1).rgb(), cursor.rgb());
}

TEST_F(TimeScales, HoverLineOnASelectionEdgeOrTheCursorIsNotDrawn)
{
    auto scale = waveScale();
    session.selection = FrameRange(4000, 12000);
    view.placeCursor(200.0);
    QColor hover = ColorTable::getQColor(ColorTable::TimeCursorLine);
    hover.setAlpha(255);
    struct Case {
        double seconds;
        int pixel;
        bool drawn;
    };
    // 5 s falls on the playback cursor and 1 s on the selection start, where the other line takes
    // precedence; 7 s is free.
    for (const Case& c : { Case { 5.0, 200, false }, Case { 1.0, 40, false }, Case { 7.0, 280, true } }) {
        scale->setHoverTime(c.seconds);
        // The position is reported in each case. Just the painting leaves the line out.
        EXPECT_EQ(scale->hoverLinePosition(), c.pixel);
        const QImage picture = image(*scale, "scales_time_hover.png");
        EXPECT_EQ(picture.pixelColor(c.pixel, 1).rgb() == hover.rgb(), c.drawn) << c.seconds;
    }
}

TEST_F(TimeScales, DraggingShiftsTheFrequencyViewFrames)
{
    auto scale = waveScale();
    mouse(*scale, QEvent::MouseButtonPress, QPoint(200, 10));
    EXPECT_EQ(session.freezes, 1);
    // 40 pixels to the left is one second later: the view moves one second back.
    mouse(*scale, QEvent::MouseMove, QPoint(160, 10));
    ASSERT_EQ(session.fitted.size(), 1u);
    // The frame under the press, 200 * 100 = 20000, has to follow the pointer to pixel 160. The
    // view thus starts at 20000 - 160 * 100 = 4000 and keeps its 40000 frames.
    EXPECT_EQ(session.fitted[0], FrameRange(4000, 44000));
    // The scale reads its range back from the request, which the fake session has just rewritten.
    EXPECT_DOUBLE_EQ(scale->minimumValue(), 1.0);
    EXPECT_GE(session.viewUpdates, 1);
    mouse(*scale, QEvent::MouseButtonRelease, QPoint(160, 10));
    EXPECT_EQ(session.dragEnds, 1);
}

TEST_F(TimeScales, AutoScrollStopsAtTheEndOfTheData)
{
    auto scale = waveScale();
    // Beyond the start edge the view moves on towards the end: 10 pixels are a quarter second,
    // 1000 frames, half of them per tick.
    scale->autoScroll(10);
    ASSERT_EQ(session.fitted.size(), 1u);
    EXPECT_EQ(session.fitted[0], FrameRange(500, 40500));

    // Now the view from 0 to 40000 ends exactly where the data ends.
    session.input.dataFrames = 40000;
    // The first scroll left columns 5 to 405 in the request, so the range is put back before the
    // limit is tested.
    session.input.requestedColumns = FrameRange(0, 400);
    scale->autoScroll(10);
    // No second call: at the end of the data a forward scroll does not even ask for a new range.
    EXPECT_EQ(session.fitted.size(), 1u);
    scale->autoScroll(-10);
    ASSERT_EQ(session.fitted.size(), 2u);
    // Scrolling back still works there, and the start is not held at 0: the view may begin before
    // the data.
    EXPECT_EQ(session.fitted[1], FrameRange(-500, 39500));
}

TEST_F(TimeScales, TimeRulerScaleDragsTheRulerAndInvertsTheWheelFlag)
{
    TimeRulerTimeScale scale(&session, nullptr, &view, nullptr, 34);
    scale.setGeometry(QRect(0, 0, 400, 30));
    // A range change is announced by hand here, since this scale is not made by waveScale().
    scale.rangeChanged();
    scale.paintBitmap();
    scale.dragTo(0, 160, 8000.0);
    // Frame 8000 is brought under pixel 160: 8000 - 160 * 100 = -8000 becomes the start, and the
    // width of 40000 frames stays. The ruler range changes, not the frequency view.
    EXPECT_EQ(session.rulerRange, FrameRange(-8000, 32000));

    // The same wheel turn with and without Ctrl: on the ruler scale Ctrl clears the flag, on the
    // wave scale it sets it.
    scale.wheelZoom(0, 120, 100);
    scale.wheelZoom(Qt::ControlModifier, 120, 100);
    auto wave = waveScale();
    // Without an inset pixel 100 lies 100 / 40 = 2.5 seconds into the view, the time expected
    // below.
    wave->leadingInset = 0;
    wave->wheelZoom(Qt::ControlModifier, 120, 100);
    ASSERT_EQ(session.zooms.size(), 3u);
    EXPECT_TRUE(session.zooms[0].wheelFlag);
    EXPECT_FALSE(session.zooms[1].wheelFlag);
    EXPECT_TRUE(session.zooms[2].wheelFlag);
    EXPECT_NEAR(session.zooms[2].seconds, 2.5, 1e-9);
}

TEST_F(TimeScales, WithLaneHeadersTheTimeRulerScaleSpansTheRulerFromItsLeftEdge)
{
    // A window whose lanes show their headers: the time ruler's columns still start at its left
    // edge, and so does its scale.
    TestSupport::TempDir dir;
    WaveTest::writeSineThenSilence(dir.file("two.wav"), 2);
    WaveTest::WaveSessionDouble window(dir.file("two.wav"), 2);
    // The test means nothing unless the lane headers are shown, so this is checked before the
    // ruler is built.
    ASSERT_TRUE(window.input.isLaneHeaderShown());
    TimeRulerView ruler(&window, nullptr, 6);
    ruler.setGeometry(QRect(0, 0, 400, 60));
    TimeRulerTimeScale scale(&session, nullptr, &ruler, nullptr, 34);
    scale.setGeometry(QRect(0, 0, 400, 30));
    scale.rangeChanged();
    const QImage picture = image(scale, "scales_time_ruler_lanes.png");

    const QRgb background = picture.pixel(200, 0);
    int line = 0;
    // Searches down column 200 for the axis line, the first row that differs from the background.
    // The height is tested before the pixel is read, so a picture without a line ends the loop and
    // fails the next check.
    while (line < picture.height() && picture.pixel(200, line) == background)
        ++line;
    ASSERT_LT(line, picture.height()) << "no axis line";
    // The axis line and the tick of 0 s at the first column.
    EXPECT_NE(picture.pixel(0, line), background);
    // Two rows below the line there is still ink in column 0, so a tick starts there and not just
    // the line.
    EXPECT_NE(picture.pixel(0, line + 2), background);
    // "Time (s)" ends before the strip does: right-aligned near its end, none of it in its last
    // column.
    int titleInk = 0;
    // Starts four rows below the axis line so that the line itself is not taken for part of the
    // title.
    for (int y = line + 4; y < picture.height(); ++y) {
        EXPECT_EQ(picture.pixel(399, y), background) << "the title is cut in row " << y;
        for (int x = 360; x < 399; ++x)
            titleInk += picture.pixel(x, y) != background ? 1 : 0;
    }
    // An empty last column would also fit a missing title, so some ink has to be found in columns
    // 360 to 398.
    EXPECT_GT(titleInk, 20);
}

// The second value of each handover is the mode given to beginDragSelect(): 2 near a selection
// edge, 0 with Ctrl and 1 with Shift. The plain press hits the edge column exactly, the other two
// lie away from it.
TEST_F(TimeScales, PressesNearASelectionEdgeOrWithModifiersGoToTheView)
{
    auto scale = waveScale();
    view.nearEdge = true;
    view.edgeX = 120;
    mouse(*scale, QEvent::MouseButtonPress, QPoint(120, 10));
    mouse(*scale, QEvent::MouseButtonRelease, QPoint(120, 10));
    mouse(*scale, QEvent::MouseButtonPress, QPoint(60, 10), Qt::ControlModifier);
    mouse(*scale, QEvent::MouseButtonRelease, QPoint(60, 10));
    mouse(*scale, QEvent::MouseButtonPress, QPoint(70, 10), Qt::ShiftModifier);
    ASSERT_EQ(view.handovers.size(), 3u);
    EXPECT_EQ(view.handovers[0].second, 2);
    EXPECT_EQ(view.handovers[1].second, 0);
    EXPECT_EQ(view.handovers[2].second, 1);
    // Presses that go to the view must not start a time drag on the scale as well.
    EXPECT_EQ(session.freezes, 0);

    // The Shift press was not released, yet this move is handled as a hover: a press handed over
    // leaves the scale idle. On the edge column it reports frame -1 instead of frame 12000 under
    // the pointer.
    mouse(*scale, QEvent::MouseMove, QPoint(120, 10));
    ASSERT_EQ(session.hoverFrames.size(), 1u);
    EXPECT_EQ(session.hoverFrames[0], -1);
}

TEST_F(TimeScales, SpectrogramScaleReadsThePublishedRangeUnlessDragged)
{
    FreqViewTimeScale scale(&session, nullptr, &view, nullptr, 7);
    scale.setGeometry(QRect(0, 0, 420, 30));
    scale.leadingInset = 20;
    // Frames 8000 to 48000 are 2 to 12 seconds. The 400 visible columns fill the 420 pixels of the
    // strip less the inset of 20.
    session.published = FrameRange(8000, 48000);
    session.input.visibleColumns = FrameRange(80, 480);
    session.input.cursorColumn = 10;
    EXPECT_TRUE(scale.paintBitmap());
    EXPECT_DOUBLE_EQ(scale.minimumValue(), 2.0);
    EXPECT_DOUBLE_EQ(scale.maximumValue(), 12.0);
    EXPECT_EQ(scale.axisLengthOverride, 400);
    // Cursor column 10 plus the inset of 20.
    EXPECT_EQ(scale.hoverLinePosition(), 30);

    // A change of the column count alone refreshes the axis.
    session.input.visibleColumns = FrameRange(80, 380);
    // There is no update() before this call; the scale notices the new column count by itself when
    // asked to paint.
    EXPECT_TRUE(scale.paintBitmap());
    EXPECT_EQ(scale.axisLengthOverride, 300);

    // During a drag the scale keeps its own range. The published one now starts at 0, so a minimum
    // still at 2.0 after a forced repaint shows that it was not read.
    scale.dragging = true;
    session.published = FrameRange(0, 4000);
    scale.update();
    scale.paintBitmap();
    EXPECT_DOUBLE_EQ(scale.minimumValue(), 2.0);
}

} // namespace
