/*
 * Runs the waiting, selecting and cursor dragging templates over TestFamilyState, from synthetic
 * mouse events to the calls recorded by the session and view doubles. A test presses in idle state
 * 0, switches to the state under test, then moves, ticks and releases. State 1 waits for enough
 * movement and hands over to state 2, which selects; state 3 changes an existing selection and
 * state 4 drags the cursor. Near the ends of the axis a timer takes over, and the tests call its
 * handler directly instead of waiting.
 */
#include "Input/TestFamily.h"
#include "Rhi/Panes/RhiChildWindowInput.h"
#include "Views/Frequency/Input/DragSelectTempl.h"
#include "Views/Frequency/Input/EnterDragSelectTempl.h"
#include "Views/Frequency/Input/MoveCursorTempl.h"
#include "Views/Frequency/Input/WaitStateTempl.h"

#include <gtest/gtest.h>

namespace {

using Idle = WaitStateTempl<TestFamilyState>;
using EnterDrag = EnterDragSelectTempl<TestFamilyState>;
using Drag = DragSelectTempl<TestFamilyState, true, false>;
using ModifyDrag = DragSelectTempl<TestFamilyState, true, true>;
using MoveCursor = MoveCursorTempl<TestFamilyState, true>;

class TimeAxisTemplatesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Columns 100 to 600 of 10 frames: frame = 10 x + 1000.
        session.layout(500, 10, 100, 100000);
        controller.registerState(0, new Idle(&controller, &view, &session, &log, "idle", &axisLength));
        // The leading 2 is the number of the state that takes over once the drag is long enough;
        // it has to match the registration of Drag below.
        controller.registerState(
            1, new EnterDrag(2, &controller, &view, &session, &log, "enter", &axisLength));
        controller.registerState(2, new Drag(&controller, &view, &session, &log, "drag", &axisLength));
        controller.registerState(
            3, new ModifyDrag(&controller, &view, &session, &log, "modify", &axisLength));
        controller.registerState(
            4, new MoveCursor(&controller, &view, &session, &log, "cursor", &axisLength));
        controller.setState(0);
        target.installEventFilter(&controller);
    }
    // A press in the idle state that hands over to state.
    void pressInto(unsigned state, int x)
    {
        // The press has to come first: it records the press position from which the next state
        // starts. A press at 50, for example, fixes one end of the selection at frame 1500.
        sendMouse(&target, QEvent::MouseButtonPress, QPointF(x, 20));
        controller.setState(state);
    }
    void move(int x, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        sendMouse(&target, QEvent::MouseMove, QPointF(x, 20), Qt::NoButton, modifiers);
    }
    void release(int x, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        sendMouse(&target, QEvent::MouseButtonRelease, QPointF(x, 20), Qt::LeftButton, modifiers);
    }
    // Calls the handler of the current state directly, so the steps do not depend on real time.
    void tick() { controller.currentState()->onTimer(0); }
    bool timerRunning() { return view.input()->isTimerRunning(); }

    RangedSessionDouble session;
    RecordingRangedView view { &session };
    std::vector<std::string> log;
    int axisLength = 500;
    GuiControllerQt controller { false };
    QObject target;
};

TEST_F(TimeAxisTemplatesTest, LockedSelectionIsNotReplacedByDragging)
{
    session.lock = true;
    pressInto(1, 50);
    move(150);
    move(300);
    EXPECT_EQ(controller.currentState(), controller.stateAt(1));
    release(300);
    EXPECT_EQ(controller.currentState(), controller.stateAt(0));
    ASSERT_EQ(session.cursorCalls.size(), 1u);
    // The cursor goes to the release point: 10 * 300 + 1000 = 4000.
    EXPECT_EQ(session.cursorCalls[0].frame, 4000);
    EXPECT_FALSE(session.cursorCalls[0].reset);
    EXPECT_TRUE(session.selectionCalls.empty());

    pressInto(1, 50);
    // The lock is still set, but Control overrides it, and the same move to 150 now starts the
    // selection.
    move(150, Qt::ControlModifier);
    EXPECT_EQ(controller.currentState(), controller.stateAt(2));
}

TEST_F(TimeAxisTemplatesTest, DragSelectsFromThePressPointAndSnaps)
{
    pressInto(1, 50);
    EXPECT_EQ(view.hovers.back().p, QPoint(50, 20));
    move(52); // below minSelectionSizePx
    EXPECT_EQ(controller.currentState(), controller.stateAt(1));
    move(60);
    ASSERT_EQ(controller.currentState(), controller.stateAt(2));
    EXPECT_EQ(view.analysisClears, 1);

    // x = 155 is frame 2550; the pixel of 2560 rounds to 156, 1 pixel away: snapped.
    move(155);
    ASSERT_FALSE(session.selectionCalls.empty());
    // The press at 50 gives the fixed end 1500. The snapped end 2560 is 10 * 256, and the cursor
    // follows that moving end.
    EXPECT_EQ(session.sel, FrameRange(1500, 2560));
    EXPECT_EQ(session.cursorSource, 3);
    EXPECT_EQ(session.record.cursorFrame, 2560);
    // x = 160 is 3.6 pixels from 2816's pixel: not snapped.
    move(160);
    EXPECT_EQ(session.sel, FrameRange(1500, 2600));
    move(20);
    // The pointer has crossed the press point, so the ends swap roles: the moving end 1200 becomes
    // the start and 1500 the end.
    EXPECT_EQ(session.sel, FrameRange(1200, 1500));

    release(20);
    EXPECT_EQ(controller.currentState(), controller.stateAt(0));
    EXPECT_EQ(session.cursorSource, 0);
    EXPECT_EQ(session.followState, 0);
    EXPECT_EQ(session.clamps, 1);
    // The drag moved the cursor without a cursor call; the single one comes with the release, at
    // the dragged end.
    ASSERT_EQ(session.cursorCalls.size(), 1u);
    EXPECT_EQ(session.cursorCalls[0].frame, 1200);
    EXPECT_FALSE(session.cursorCalls[0].notify);
    EXPECT_EQ(session.notified.back(), 0);
}

TEST_F(TimeAxisTemplatesTest, ModifyDragGrabsTheNearerEdgeAndAltSlides)
{
    session.sel = FrameRange(2000, 4000); // pixels 100 and 300
    // 290 is 10 pixels from the end and 190 from the start, so the end is grabbed and the start
    // stays fixed.
    pressInto(3, 290);
    move(350);
    EXPECT_EQ(session.sel, FrameRange(2000, 4500));
    move(400, Qt::AltModifier); // the length 2500 is kept
    EXPECT_EQ(session.sel, FrameRange(2500, 5000));
    move(50);
    // Alt has moved the fixed edge as well, to 2500. Dragging the end to 1500 crosses that edge,
    // so 2500 becomes the end.
    EXPECT_EQ(session.sel, FrameRange(1500, 2500));
}

TEST_F(TimeAxisTemplatesTest, SelectionAutoScrollSpeeds)
{
    struct Case {
        int x;
        int32_t step;
    };
    // Edge distances 15, 50 and 100 give speeds 15, 15 and 100; 10 frames per pixel.
    const Case cases[] = { { 0, 75 }, { -35, 75 }, { -85, 500 } };
    for (const Case& c : cases) {
        // Clears what the previous case selected, so that each case builds its selection from the
        // press at 250.
        session.sel = FrameRange();
        pressInto(1, 250);
        move(200);
        ASSERT_EQ(controller.currentState(), controller.stateAt(2));
        move(199);
        ASSERT_EQ(session.sel, FrameRange(2990, 3500));
        move(c.x);
        EXPECT_TRUE(timerRunning());
        // Inside the edge zone a move starts the timer and leaves the selection to the ticks, so
        // the expected step counts from here. For x = 0 the start goes from 2990 to 2915: 15 * 10
        // / 2 = 75 frames.
        const FrameRange before = session.sel;
        tick();
        ASSERT_FALSE(session.selectionCalls.empty());
        EXPECT_EQ(session.selectionCalls.back().range, FrameRange(before.start - c.step, before.end)) << c.x;
        EXPECT_EQ(session.selectionCalls.back().code, -2);
        EXPECT_EQ(session.selectionCalls.back().margin, 150);
        move(200); // out of the zone: the next tick stops the timer
        tick();
        EXPECT_FALSE(timerRunning());
        // Returns to state 0, from which the next pressInto has to start.
        release(200);
    }
}

TEST_F(TimeAxisTemplatesTest, EndZoneMovesTheEndRight)
{
    pressInto(1, 250);
    move(300);
    move(301);
    move(495); // edge distance 10: 50 frames a tick
    tick();
    // The end is still 4010 from the move to 301, as the move to 495 did not select. The tick adds
    // 10 * 10 / 2 = 50 frames. The code is 1 for the end, against -2 for the start.
    EXPECT_EQ(session.selectionCalls.back().range, FrameRange(3500, 4010 + 50));
    EXPECT_EQ(session.selectionCalls.back().code, 1);
}

TEST_F(TimeAxisTemplatesTest, ShortAxisNeverScrolls)
{
    // Two edge zones of 15 pixels would cover all 30 pixels of this axis. Scrolling is therefore
    // left out, and the move to 1 selects directly.
    axisLength = 30;
    pressInto(1, 25);
    move(20);
    ASSERT_EQ(controller.currentState(), controller.stateAt(2));
    move(1);
    EXPECT_FALSE(timerRunning());
    EXPECT_EQ(session.sel, FrameRange(1024, 1250)); // 1010 snaps to 1024
}

TEST_F(TimeAxisTemplatesTest, CursorAutoScrollSpeeds)
{
    struct Case {
        int x;
        int scroll;
    };
    // Edge distances 15, 50, 100 and 15 give speeds 15, 15, 100 and 15. The view scrolls by half
    // of that in whole columns, so 15 gives 7; the sign is negative at the right end.
    const Case cases[] = { { 0, 7 }, { -35, 7 }, { -85, 50 }, { 500, -7 } };
    for (const Case& c : cases) {
        session.cursor = 5000;
        pressInto(4, 250);
        move(c.x);
        tick();
        ASSERT_FALSE(session.scrolls.empty());
        EXPECT_EQ(session.scrolls.back(), c.scroll) << c.x;
        // The cursor moves with the view: 10 frames per scrolled column.
        EXPECT_EQ(session.cursorCalls.back().frame, 5000 - 10 * c.scroll) << c.x;
        release(c.x);
        EXPECT_EQ(controller.currentState(), controller.stateAt(0));
        // Puts the view back to column 100, so that a case does not depend on the scrolling before
        // it.
        session.layout(500, 10, 100, 100000);
    }
}

TEST_F(TimeAxisTemplatesTest, CursorDragPlacesTheCursorAndPassesTheReleaseOn)
{
    pressInto(4, 250);
    move(260);
    EXPECT_EQ(session.cursorCalls.back().frame, 3600);
    EXPECT_TRUE(view.hovers.back().moveAnalysis);
    log.clear();
    release(270);
    EXPECT_EQ(controller.currentState(), controller.stateAt(0));
    // The state goes back to 0 first and then passes the release on, so idle logs its enter before
    // a release it saw no move for.
    EXPECT_EQ(log, (std::vector<std::string> { "idle:enter", "idle:release 270,20" }));
}

TEST_F(TimeAxisTemplatesTest, SeekWhilePlayingOutsideTheView)
{
    session.allowsSeek = true;
    // State 0 just supplies the axis and the session here; placeCursor is called directly, without
    // a mouse event.
    TestFamilyState& state = *static_cast<TestFamilyState*>(controller.stateAt(0));
    TimeAxisOps::placeCursor(state, 700, 0, true, true); // frame 8000, beyond column 600
    EXPECT_EQ(session.seeks, (std::vector<int32_t> { 8000 }));
    EXPECT_TRUE(session.cursorCalls.empty());
    // With the fourth argument false there is no seek: following stops and the cursor itself is
    // placed at 10 * 700 + 1000 = 8000.
    TimeAxisOps::placeCursor(state, 700, 0, false, true);
    EXPECT_EQ(session.followState, 0);
    EXPECT_EQ(session.record.lastCursorFrame, 8000);
    EXPECT_EQ(session.cursorCalls.back().frame, 8000);
}

}
