// The time ruler's box placement, swipes and hit tests on a document opened from a WAV file,
// without drawing.
#include "Views/Time/Ruler/TimeRulerView.h"
#include "Engine/Facade/FileMarkerChange.h"
#include "Support/WaveSessionDouble.h"
#include "TestSupport/TempDir.h"
#include "Views/Frequency/Input/GuiControllerQt.h"
#include "Views/Time/Ruler/TimeRulerStates.h"
#include "Views/Time/WaveView/WaveViewInputHandler.h"

#include <QCoreApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <memory>

using namespace WaveTest;

namespace {

// With 400 pixels at 40 frames each, a frame divided by 40 is its pixel: frame 4000 lies at 100
// and 8000 at 200. Most expected values below rest on this.
constexpr int kWidth = 400;
constexpr int kHeight = 100;

class TimeRulerViewTest : public ::testing::Test {
protected:
    // The order matters: the file must exist before the session opens it, and the session before
    // the ruler that is given its pointer.
    void SetUp() override
    {
        RangedViewBase::updateScreenMetrics(1.0);
        writeSineThenSilence(dir.file("take.wav"), 1);
        session = std::make_unique<WaveSessionDouble>(dir.file("take.wav"), 1);
        ASSERT_TRUE(session->isOpen());
        ruler = std::make_unique<TimeRulerView>(session.get(), nullptr, 6);
        ruler->setGeometry(QRect(0, 0, kWidth, kHeight));
        // The whole document at 40 frames per pixel.
        session->showRulerRange(FrameRange(0, 2 * kRate));
    }

    // State 0 is the idle state. The tests call it directly for hit tests and presses that need no
    // mouse events.
    TimeRulerViewStates::TRWaitState& idle()
    {
        GuiControllerQt& controller = static_cast<WaveViewInputHandler*>(ruler->input())->controller();
        return *dynamic_cast<TimeRulerViewStates::TRWaitState*>(controller.stateAt(0));
    }

    // Members are destroyed in reverse order, so the ruler goes first, while the session it points
    // to still exists, and the directory last.
    TestSupport::TempDir dir;
    std::unique_ptr<WaveSessionDouble> session;
    std::unique_ptr<TimeRulerView> ruler;
};

} // namespace

// Five frames are an eighth of a pixel, too little to grab, so the box becomes a handle around
// pixel 200. The second range, 100 pixels wide, keeps its true edges.
TEST_F(TimeRulerViewTest, ABoxTooNarrowToGrabIsAHandleAroundTheRangeCentre)
{
    EXPECT_EQ(ruler->contextMenuId(), 17);
    EXPECT_FALSE(ruler->showLevelReadout());
    session->setFreqViewMarkerRange(FrameRange(8000, 8005));
    ruler->updateOverlayPositions(false, nullptr);
    const int left = ruler->boxHandleLeft();
    const int right = ruler->boxHandleRight();
    EXPECT_EQ(right, 6);
    EXPECT_EQ(ruler->rangeBoxLeft(), 200 - left);
    EXPECT_EQ(ruler->rangeBoxRight(), 200 + right);

    session->setFreqViewMarkerRange(FrameRange(4000, 8000));
    ruler->updateOverlayPositions(false, nullptr);
    EXPECT_EQ(ruler->rangeBoxLeft(), 100);
    EXPECT_EQ(ruler->rangeBoxRight(), 200);
    EXPECT_EQ(ruler->boxWidth(), 100);
}

TEST_F(TimeRulerViewTest, SpectrumOnlyShowsAHandleAtTheCursorAndNoBoxForAnEmptyRange)
{
    session->spectrogramShown = true;
    session->spectrogram = FrameRange();
    ruler->updateOverlayPositions(false, nullptr);
    // -1 on both sides stands for no box.
    EXPECT_EQ(ruler->rangeBoxLeft(), -1);
    EXPECT_EQ(ruler->rangeBoxRight(), -1);

    session->spectrogramShown = false;
    session->cursor = 12000;
    ruler->updateOverlayPositions(false, nullptr);
    // Without the spectrogram the cursor takes the place of the range: 12000 / 40 is pixel 300.
    EXPECT_EQ(ruler->rangeBoxLeft(), 300 - ruler->boxHandleLeft());
    EXPECT_EQ(ruler->rangeBoxRight(), 300 + ruler->boxHandleRight());
}

// Following keeps the distance between cursor and left edge that was taken at the start: pixel 150
// minus 100 is 50.
TEST_F(TimeRulerViewTest, WhileFollowingTheBoxKeepsItsOffsetToTheCursor)
{
    session->setFreqViewMarkerRange(FrameRange(4000, 8000));
    session->cursor = 6000;
    session->follow = 1;
    ruler->updateOverlayPositions(false, nullptr);
    ruler->updateOverlayPositions(false, nullptr);
    EXPECT_EQ(ruler->boxStickyOffset(), 50);
    // The range moves by a fraction of a pixel less than the cursor: the box stays with the cursor.
    session->setFreqViewMarkerRange(FrameRange(4030, 8030));
    session->cursor = 6050;
    ruler->updateOverlayPositions(false, nullptr);
    // Cursor 6050 lies at 151.25, taken as 151, so the box starts at 101, although its own frame
    // 4030 lies at 100.75.
    EXPECT_EQ(ruler->rangeBoxLeft(), 151 - 50);
}

TEST_F(TimeRulerViewTest, ASwipeMovesTheBoxWithinTheDocument)
{
    session->setFreqViewMarkerRange(FrameRange(4000, 8000));
    ruler->gesturePanBy(-10, 0);
    EXPECT_TRUE(ruler->panActive());
    EXPECT_EQ(session->freezes, 1);
    // A swipe to the left moves the range forward: -10 pixels add 400 frames to both ends.
    EXPECT_EQ(session->markerRange, FrameRange(4400, 8400));
    ruler->gesturePanBy(1000, 0);
    EXPECT_EQ(session->markerRange, FrameRange(0, 4000)) << "stops at frame 0";
    ruler->gesturePanBy(-2000, 0);
    // It is the start of the range that is held at the data length, so the box keeps its 4000
    // frames and reaches past the end.
    EXPECT_EQ(session->markerRange, FrameRange(2 * kRate, 2 * kRate + 4000)) << "stops at the data length";
    // Set by hand so that the end of the swipe visibly clears it.
    session->markerDragged = true;
    ruler->gesturePanFinished();
    EXPECT_FALSE(ruler->panActive());
    EXPECT_FALSE(session->markerDragged);
    int h = 0;
    int v = 0;
    ruler->gesturePinchActions(h, v);
    EXPECT_EQ(h, 9);
    EXPECT_EQ(v, 9);
}

TEST_F(TimeRulerViewTest, BoxHitTestReachesThreeGrabDistancesFromCentreTopAndBottom)
{
    using namespace TimeRulerViewStates;
    // A box of rows 0 to 98: its centre row is 49, the grab distance 4.
    session->setFreqViewMarkerRange(FrameRange(4000, 8000));
    ruler->updateOverlayPositions(false, nullptr);
    // The rows tested below are worked out from this rectangle, so a different one ends the test
    // here.
    ASSERT_EQ(session->markerRect, QRect(QPoint(100, 0), QPoint(200, 98)));
    TRWaitState& state = idle();
    // Three grab distances are 12 rows: 49 - 12 = 37 still hits and 36 does not. Likewise 12 is
    // the last row counted from the top and 98 - 12 = 86 the first towards the bottom.
    EXPECT_EQ(state.boxHitTest(QPoint(150, 37)), BoxBody);
    EXPECT_EQ(state.boxHitTest(QPoint(150, 36)), NoBoxPart);
    EXPECT_EQ(state.boxHitTest(QPoint(150, 12)), BoxBody) << "near the top";
    EXPECT_EQ(state.boxHitTest(QPoint(150, 86)), BoxBody) << "near the bottom";
    // Row 20 is in none of the three bands, so the edges can be grabbed there too; 103 and 197 are
    // 3 pixels from them.
    EXPECT_EQ(state.boxHitTest(QPoint(103, 20)), BoxLeftEdge);
    EXPECT_EQ(state.boxHitTest(QPoint(197, 20)), BoxRightEdge);
    EXPECT_EQ(state.boxHitTest(QPoint(250, 49)), NoBoxPart);
    EXPECT_EQ(state.boxHitTest(QPoint(150, 99)), NoBoxPart) << "below the box";
}

TEST_F(TimeRulerViewTest, AnEdgeThatCannotBeAdjustedStartsASelectionOrDragsTheCursor)
{
    session->setFreqViewMarkerRange(FrameRange(4000, 8000));
    ruler->updateOverlayPositions(false, nullptr);
    session->adjustable = false;
    GuiControllerQt& controller = static_cast<WaveViewInputHandler*>(ruler->input())->controller();
    // Presses from the idle state each time and returns the number of the state that became
    // current, or -1 if none of the nine matches. Empty slots are skipped so that a null state
    // cannot count as a match.
    const auto stateAfterPress = [&](QPoint p) {
        controller.setState(0);
        idle().onMousePress(0, p);
        for (unsigned n = 0; n < 9; ++n)
            if (controller.stateAt(n) && controller.currentState() == controller.stateAt(n))
                return int(n);
        return -1;
    };
    session->lock = false;
    // With a fixed edge the lock decides: off starts a selection in state 5, on drags the cursor
    // in state 8. Once the edge is adjustable, the part of the box that was hit decides instead,
    // even with the lock on.
    EXPECT_EQ(stateAfterPress(QPoint(100, 49)), 5);
    session->lock = true;
    EXPECT_EQ(stateAfterPress(QPoint(100, 49)), 8);
    session->adjustable = true;
    EXPECT_EQ(stateAfterPress(QPoint(100, 49)), 2);
    EXPECT_EQ(stateAfterPress(QPoint(200, 49)), 3);
    EXPECT_EQ(stateAfterPress(QPoint(150, 49)), 1);
    controller.setState(0);
}

// Pixel 2 lies in the scroll zone at the left, and the range could still move back, so width alone
// prevents scrolling in the first case.
TEST_F(TimeRulerViewTest, ANarrowRulerNeverScrolls)
{
    ruler->setGeometry(QRect(0, 0, 30, kHeight));
    session->showRulerRange(FrameRange(4000, 8000));
    TimeRulerViewStates::TRWaitState& state = idle();
    state.zoneTest(2);
    EXPECT_FALSE(ruler->scroll().scrolling);
    ruler->setGeometry(QRect(0, 0, kWidth, kHeight));
    state.zoneTest(2);
    EXPECT_TRUE(ruler->scroll().scrolling) << "the ruler's range starts after frame 0";
    // The distance counts from the zone's inner border at pixel 15: 2 - 15 = -13.
    EXPECT_EQ(ruler->scroll().edgeDistance, -13);
    session->showRulerRange(FrameRange(0, 4000));
    state.zoneTest(2);
    EXPECT_FALSE(ruler->scroll().scrolling) << "already at frame 0";
    ruler->stopInputTimer();
}

TEST_F(TimeRulerViewTest, ASelectionDragFollowsTheMouseIntoTheZoneAndScrollsTheRuler)
{
    session->showRulerRange(FrameRange(4000, 20000));
    // Places the box at pixels 250 to 275, away from the press at 200, which would otherwise grab
    // the box instead of starting a selection.
    session->setFreqViewMarkerRange(FrameRange(14000, 15000));
    ruler->updateOverlayPositions(false, nullptr);
    session->lock = false;
    QObject* input = ruler->input();
    const auto send = [&](QEvent::Type type, QPoint p) {
        // Follows Qt's convention: a move has no causing button but reports the left one as held,
        // and a release names the button but reports none as held.
        QMouseEvent event(type, QPointF(p), QPointF(p),
            type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
            type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(input, &event);
    };
    send(QEvent::MouseButtonPress, QPoint(200, 50));
    send(QEvent::MouseMove, QPoint(150, 50));
    send(QEvent::MouseMove, QPoint(100, 50));
    send(QEvent::MouseMove, QPoint(5, 50));
    // 40 frames per pixel from frame 4000: the selection reaches the zone's frame; the anchor snapped
    // to 12032, a multiple of 256 within a pixel of the press.
    EXPECT_EQ(session->selected, FrameRange(4200, 12032));
    EXPECT_TRUE(ruler->scroll().scrolling);
    GuiControllerQt& controller = static_cast<WaveViewInputHandler*>(ruler->input())->controller();
    // Calls the timer step by hand, so exactly one tick happens and the test does not wait for an
    // event loop.
    controller.currentState()->onTimer(0);
    // Ten pixels deep into the zone: max(10 / 2, 1) = 5 pixels of 40 frames per tick.
    EXPECT_EQ(session->timeRulerViewRange(), FrameRange(3800, 19800));
    // The mouse rests at pixel 5, which is now frame 3800 + 5 * 40 = 4000.
    EXPECT_EQ(session->selected, FrameRange(4000, 12032)) << "the edge follows the scrolled ruler";
    send(QEvent::MouseButtonRelease, QPoint(5, 50));
    EXPECT_EQ(controller.currentState(), controller.stateAt(0));
    EXPECT_FALSE(ruler->scroll().scrolling);
}

// The lock turns a press outside the box, which lies at pixels 350 to 375, into a cursor drag.
// Each move sets the cursor at once: 120 * 40 = 4800, then 150 * 40 = 6000.
TEST_F(TimeRulerViewTest, ACursorDragPlacesTheCursorOnEveryMoveAndEndsIdle)
{
    session->lock = true;
    session->setFreqViewMarkerRange(FrameRange(14000, 15000));
    ruler->updateOverlayPositions(false, nullptr);
    QObject* input = ruler->input();
    const auto send = [&](QEvent::Type type, QPoint p) {
        QMouseEvent event(type, QPointF(p), QPointF(p),
            type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
            type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(input, &event);
    };
    GuiControllerQt& controller = static_cast<WaveViewInputHandler*>(ruler->input())->controller();
    send(QEvent::MouseButtonPress, QPoint(100, 50));
    EXPECT_EQ(controller.currentState(), controller.stateAt(8));
    send(QEvent::MouseMove, QPoint(120, 50));
    EXPECT_EQ(session->cursor, 4800);
    send(QEvent::MouseMove, QPoint(150, 50));
    EXPECT_EQ(session->cursor, 6000);
    send(QEvent::MouseButtonRelease, QPoint(160, 50));
    EXPECT_EQ(controller.currentState(), controller.stateAt(0));
    EXPECT_EQ(session->cursor, 6400) << "the idle state places the cursor at the release";
}

TEST_F(TimeRulerViewTest, MarkerChangesHaveTheWindowRereadTheRulerWhileItIsRegistered)
{
    // The ruler registers itself with the session when it is built and is the sole listener here.
    ASSERT_EQ(session->markerListeners, std::vector<FileMarkerListener*> { ruler.get() });
    const int before = session->rulerChanges;
    FileMarkerListener& listener = *ruler;
    listener.fileMarkersChanged();
    listener.fileMarkerChanged(FileMarkerChange());
    listener.fileMarkerSelectionChanged();
    // Each of the three notifications counts once.
    EXPECT_EQ(session->rulerChanges, before + 3);
    // The destructor has to take the ruler off the list, or the session would keep a pointer to a
    // deleted object.
    ruler.reset();
    EXPECT_TRUE(session->markerListeners.empty());
}
