// Scroll sessions of the trackpad gesture machine: phased wheel events pan
// the view under the first event, locked to an axis where the view asks.
#include "GestureDoubles.h"

#include "Rhi/Gestures/RhiParentWindowStates.h"

#include <QThread>

#include <climits>

#include <gtest/gtest.h>

using namespace GestureTest;
using RhiParentWindowStates::Machine;
using Pans = std::vector<std::pair<int, int>>;

namespace {

// Feeds hand-built wheel, touch and native gesture events straight into the machine's handlers, so
// no event loop is involved and each effect can be checked on the next line. The results are read
// from doubles: the view records pans and finished sessions, the window records target queries and
// badges, and the log holds the trace text. A session runs from its first scroll event through
// updates to ScrollEnd. The locked axis can pass to a following session on the same view, so the
// order of sessions within a test matters.
class ScrollSession : public ::testing::Test {
protected:
    ScrollSession() { window.view = &view; }

    bool scroll(Qt::ScrollPhase phase, int dx, int dy, QPointF at = QPointF(50.4, 20.6))
    {
        QWheelEvent event = scrollEvent(phase, dx, dy, at);
        // True means the machine consumed the event, false leaves it to the view. The event lives
        // on the stack and is gone once this returns.
        return machine.handleWheelEvent(&event);
    }
    void touch(QEvent::Type type, const std::vector<Finger>& fingers)
    {
        QTouchEvent event = touchEvent(type, fingers);
        machine.handleTouchEvent(&event);
    }
    void native(Qt::NativeGestureType type, double value = 0.0)
    {
        QNativeGestureEvent event = nativeEvent(type, value);
        machine.handleNativeGesture(&event);
    }
    // Two fingers recognised as a swipe: the machine is in Pan.
    void swipeFingers()
    {
        touch(QEvent::TouchBegin, pair(100));
        // The first argument stays at 100 while the second walks through 302, 304 and 306, so the
        // pair moves together without spreading, which reads as a swipe and not as a pinch.
        for (int i = 1; i <= 3; ++i)
            touch(QEvent::TouchUpdate, pair(100, 300 + 2 * i));
        // A failed ASSERT_EQ returns from the enclosing function, so this helper has to be void,
        // and the failure leaves the helper and not the calling test.
        ASSERT_EQ(machine.stateNumber, RhiParentWindowStates::Pan);
    }
    // A session on a locked view that starts horizontally and locks vertically.
    void lockVertically()
    {
        // The first sample, 10 against 2, makes horizontal the provisional axis. Four samples of
        // (1, 10) then bring the sums to 14 and 42, exactly three to one for vertical, so the
        // fifth sample decides the lock.
        EXPECT_TRUE(scroll(Qt::ScrollBegin, 10, 2));
        for (int i = 0; i < 4; ++i)
            EXPECT_TRUE(scroll(Qt::ScrollUpdate, 1, 10));
    }

    // Members are built in this order and destroyed in reverse: the log captures from the start,
    // and the machine, which holds a pointer to the window, goes first.
    LogCapture log;
    FakeView view { 1 };
    FakeWindow window;
    Machine machine { &window };
};

TEST_F(ScrollSession, LockedViewPansProvisionallyThenLocksToTheDominantAxis)
{
    lockVertically();
    // The fifth sample produces two pans: its own step on the provisional axis, then the whole
    // vertical sum of 42 in one catch-up. The horizontal pans made before the switch are not taken
    // back.
    EXPECT_EQ(view.pans, (Pans { { 10, 0 }, { 1, 0 }, { 1, 0 }, { 1, 0 }, { 1, 0 }, { 0, 42 } }));
    EXPECT_TRUE(log.has("[gesture] scroll session locks to the vertical axis after 5 samples and "));
    EXPECT_TRUE(log.has("ms (14, 42 px), switching from the provisional axis"));
    EXPECT_TRUE(scroll(Qt::ScrollUpdate, 5, 7));
    EXPECT_EQ(view.pans.back(), std::make_pair(0, 7));
    QWheelEvent wheel = mouseWheel(120);
    EXPECT_FALSE(machine.handleWheelEvent(&wheel)) << "a mouse wheel reaches the view";
    EXPECT_TRUE(scroll(Qt::ScrollEnd, 0, 0));
    EXPECT_EQ(view.finished, 1);
    EXPECT_FALSE(machine.active);
    EXPECT_TRUE(log.has("[gesture] scroll session begins on ScrollBegin "));
    EXPECT_TRUE(log.has("view=found panMode=locked machineState=Idle\n"));
    // The 7 equals the number of pans: five provisional ones, the catch-up of 42 and the (0, 7)
    // after the lock.
    EXPECT_TRUE(log.has(
        "axis=vertical (switched from the provisional axis) swipe=false, 7 samples applied (the first "));
}

TEST_F(ScrollSession, LockWaitsForOneAxisToDominateThreeToOne)
{
    // Each case sends the same delta five times, so the sums are five times the numbers here. 75
    // against 25 and 10 against 30 reach three to one and lock; 50 against 25 does not, and the
    // axis stays provisional. An exact tie, 25 against 25, locks to horizontal although neither
    // side dominates.
    const struct {
        int dx, dy;
        bool locked;
        bool horizontal;
        std::string line;
    } cases[] = {
        { 5, 5, true, true, "locks to the horizontal axis after 5 samples and " },
        { 10, 5, false, true, "" },
        { 15, 5, true, true, "ms (75, 25 px), confirming the provisional axis" },
        { -2, 6, true, false, "ms (-10, 30 px), confirming the provisional axis" },
    };
    // A view of its own per case: no axis is inherited from the case before.
    FakeView views[std::size(cases)] = { FakeView(1), FakeView(1), FakeView(1), FakeView(1) };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        window.view = &views[i];
        scroll(Qt::ScrollBegin, c.dx, c.dy);
        for (int n = 0; n < 4; ++n)
            scroll(Qt::ScrollUpdate, c.dx, c.dy);
        EXPECT_EQ(machine.axisLocked, c.locked) << c.dx << "," << c.dy;
        EXPECT_EQ(machine.axisHorizontal, c.horizontal) << c.dx << "," << c.dy;
        if (!c.line.empty()) {
            EXPECT_TRUE(log.has(c.line)) << c.line;
        }
        scroll(Qt::ScrollEnd, 0, 0);
    }
    EXPECT_TRUE(log.has("axis=undecided swipe=false"));

    // Right after a horizontal lock on the same view the next session inherits it.
    window.view = &view;
    scroll(Qt::ScrollBegin, 15, 5);
    for (int i = 0; i < 4; ++i)
        scroll(Qt::ScrollUpdate, 15, 5);
    scroll(Qt::ScrollEnd, 0, 0);
    // On a fresh view (-2, 6) started out vertical, as the last case above shows. Here the
    // inherited horizontal axis holds until the fifth sample, when 30 against 10 overrides it and
    // the vertical sum of 30 is delivered at once.
    for (int i = 0; i < 5; ++i)
        scroll(i == 0 ? Qt::ScrollBegin : Qt::ScrollUpdate, -2, 6);
    EXPECT_TRUE(log.has(", inherits the horizontal lock"));
    EXPECT_TRUE(log.has("ms (-10, 30 px), switching from the inherited axis"));
    EXPECT_EQ(view.pans.back(), std::make_pair(0, 30));
}

TEST_F(ScrollSession, MomentumKeepsTheLockedAxisOnlyWithin400Ms)
{
    lockVertically();
    scroll(Qt::ScrollEnd, 0, 0);
    // Chosen afresh, (8, 1) would pan (8, 0). The pan of (0, 1) therefore proves that the vertical
    // lock was carried over from the session that just ended.
    EXPECT_TRUE(scroll(Qt::ScrollMomentum, 8, 1));
    EXPECT_EQ(view.pans.back(), std::make_pair(0, 1));
    EXPECT_TRUE(log.has("[gesture] scroll session begins on ScrollMomentum "));
    EXPECT_TRUE(log.has(", inherits the vertical lock\n"));
    EXPECT_FALSE(machine.fingers);
    scroll(Qt::ScrollEnd, 0, 0);

    lockVertically();
    scroll(Qt::ScrollEnd, 0, 0);
    // Sleeps just past the 400 ms limit, so the same momentum event now picks its own dominant
    // axis.
    QThread::msleep(410);
    scroll(Qt::ScrollMomentum, 8, 1);
    EXPECT_EQ(view.pans.back(), std::make_pair(8, 0));
    EXPECT_FALSE(machine.inherited);

    // Another view under the momentum chooses afresh too.
    lockVertically();
    // No sleep follows this end, so the change of view alone accounts for the fresh choice of
    // axis.
    scroll(Qt::ScrollEnd, 0, 0);
    FakeView other(1);
    window.view = &other;
    scroll(Qt::ScrollMomentum, 8, 1);
    EXPECT_EQ(other.pans, (Pans { { 8, 0 } }));
}

TEST_F(ScrollSession, HugeDeltasSaturateTheLockSums)
{
    // X would reach four times INT_MAX and is held at INT_MAX. Y passes -INT_MAX, which is INT_MIN
    // + 1, and is held at INT_MIN. Four samples stay one short of the five that decide a lock, so
    // there are four pans and no catch-up.
    scroll(Qt::ScrollBegin, INT_MAX, 0);
    for (int i = 0; i < 3; ++i)
        scroll(Qt::ScrollUpdate, INT_MAX, -INT_MAX);
    EXPECT_EQ(machine.sumX, INT_MAX);
    EXPECT_EQ(machine.sumY, INT_MIN);
    EXPECT_EQ(view.pans.size(), 4u);
}

TEST_F(ScrollSession, FixedAxisViewsPanOnlyTheirAxis)
{
    // The component off the view's axis is dropped, and a sample with nothing left makes no pan:
    // (0, 5) gives a horizontal view nothing, and (0, 0) gives no view anything. Mode 0 pans
    // nothing, yet its events are still consumed and its session is still finished.
    const struct {
        int mode;
        Pans expected;
    } cases[] = {
        { 2, { { 3, 0 } } },
        { 3, { { 0, 5 }, { 0, 5 } } },
        { 4, { { 0, 5 }, { 3, 5 } } },
        { 0, {} },
    };
    for (const auto& c : cases) {
        FakeView v(c.mode);
        window.view = &v;
        EXPECT_TRUE(scroll(Qt::ScrollBegin, 0, 5));
        EXPECT_TRUE(scroll(Qt::ScrollUpdate, 3, 5));
        EXPECT_TRUE(scroll(Qt::ScrollUpdate, 0, 0));
        EXPECT_TRUE(scroll(Qt::ScrollEnd, 0, 0));
        EXPECT_EQ(v.pans, c.expected) << c.mode;
        EXPECT_EQ(v.finished, 1);
    }
    EXPECT_TRUE(log.has("axis=horizontal swipe=false, 1 samples applied"));
    EXPECT_TRUE(log.has("axis=omni swipe=false, 2 samples applied"));
    // With no sample applied there is no time of a first one, and the log shows -1 in its place.
    EXPECT_TRUE(log.has("axis=none swipe=false, 0 samples applied (the first -1 ms into the session)"));
}

TEST_F(ScrollSession, WithoutAViewEventsAreConsumedAndTheTargetPointIsRounded)
{
    window.view = nullptr;
    EXPECT_TRUE(scroll(Qt::ScrollBegin, 4, 4, QPointF(-2.5, 3.5)));
    EXPECT_TRUE(scroll(Qt::ScrollUpdate, 4, 4));
    EXPECT_TRUE(scroll(Qt::ScrollEnd, 0, 0));
    // Three events led to a single query: the target is looked up when the session begins and
    // kept, even when the answer is no view.
    ASSERT_EQ(window.targetQueries.size(), 1u);
    EXPECT_EQ(window.targetQueries[0], QPoint(-3, 4));
    EXPECT_TRUE(log.has("view=none panMode=none machineState=Idle"));
    // A coordinate beyond the int range is clamped to INT_MAX, while 50.5 rounds up to 51.
    scroll(Qt::ScrollUpdate, 1, 1, QPointF(1e12, 50.5));
    EXPECT_EQ(window.targetQueries.back(), QPoint(INT_MAX, 51)) << "an update without a session begins one";
}

TEST_F(ScrollSession, RebuiltLayoutDropsTheSessionWithoutTouchingTheOldView)
{
    FakeView v(4);
    window.view = &v;
    scroll(Qt::ScrollBegin, 3, 3);
    // A new generation means the view pointer held by the session belongs to a layout that is
    // gone. The machine has to compare generations before using it, so the old view gets neither a
    // pan nor a finish; v is kept alive here to count such calls.
    ++window.generation;
    EXPECT_TRUE(scroll(Qt::ScrollUpdate, 3, 3));
    EXPECT_EQ(v.pans.size(), 1u);
    EXPECT_EQ(v.finished, 0);
    EXPECT_FALSE(machine.active);
    EXPECT_TRUE(log.has("[gesture] scroll session dropped: the layout was rebuilt under it"));
}

TEST_F(ScrollSession, SystemsPinchTakesTheSessionAndSwallowsItsScrolls)
{
    FakeView v(4);
    window.view = &v;
    touch(QEvent::TouchBegin, pair(100));
    scroll(Qt::ScrollBegin, 3, 3);
    ASSERT_EQ(v.pans.size(), 1u);
    native(Qt::ZoomNativeGesture, 0.01);
    // The update after the system's zoom is consumed but no longer pans, and by then the view has
    // been told once that its session finished.
    EXPECT_TRUE(scroll(Qt::ScrollUpdate, 3, 3));
    EXPECT_FALSE(machine.active);
    EXPECT_EQ(v.finished, 1);
    EXPECT_TRUE(log.has("[gesture] the system's pinch takes the scroll session over "));
    touch(QEvent::TouchUpdate, pair(110));
    ASSERT_EQ(machine.stateNumber, RhiParentWindowStates::Pinch);
    EXPECT_TRUE(scroll(Qt::ScrollUpdate, 3, 3));
    EXPECT_TRUE(scroll(Qt::ScrollEnd, 0, 0));
    EXPECT_EQ(v.pans.size(), 1u) << "no pan while the pinch runs";
    EXPECT_EQ(window.targetQueries.size(), 1u) << "no new session";
    // Only phased trackpad scrolls are held back during the pinch; a mouse wheel event still
    // passes through to the view.
    QWheelEvent wheel = mouseWheel(120);
    EXPECT_FALSE(machine.handleWheelEvent(&wheel));
    native(Qt::EndNativeGesture);
    touch(QEvent::TouchEnd, {});
    EXPECT_TRUE(log.has("; 2 trackpad scrolls swallowed"));
}

TEST_F(ScrollSession, SwipeShowsItsBadgeOnceAndAgainWhenTheLockSwitches)
{
    swipeFingers();
    lockVertically();
    EXPECT_TRUE(machine.swipe);
    // Five samples lead to two badges: one for the provisional horizontal axis and one when the
    // lock switches to vertical.
    ASSERT_EQ(window.shown.size(), 2u);
    EXPECT_EQ(window.shown[0].kind, "swipe");
    EXPECT_EQ(window.shown[0].target, &view);
    EXPECT_EQ(window.shown[0].panMode, 1);
    EXPECT_TRUE(window.shown[0].axisHorizontal);
    EXPECT_FALSE(window.shown[1].axisHorizontal);
    // The badge may have been hidden before, so the count is compared with its value just ahead of
    // the end.
    const int hidden = window.hidden;
    scroll(Qt::ScrollEnd, 0, 0);
    EXPECT_EQ(window.hidden, hidden + 1);
    EXPECT_TRUE(log.has("swipe=true, "));
}

TEST_F(ScrollSession, PlainScrollingShowsNoBadge)
{
    scroll(Qt::ScrollBegin, 3, 0);
    scroll(Qt::ScrollUpdate, 3, 0);
    scroll(Qt::ScrollEnd, 0, 0);
    EXPECT_TRUE(window.shown.empty());
}

TEST_F(ScrollSession, LiveSwipeSessionTakesANewPairStraightToPan)
{
    swipeFingers();
    scroll(Qt::ScrollBegin, 3, 0);
    scroll(Qt::ScrollUpdate, 3, 0);
    // The fingers lift without a ScrollEnd, so the state returns to Idle while the scroll session
    // stays live. That live session is what lets the next pair enter Pan on TouchBegin, without
    // the three updates swipeFingers needs.
    touch(QEvent::TouchEnd, {});
    EXPECT_EQ(machine.stateNumber, RhiParentWindowStates::Idle);
    touch(QEvent::TouchBegin, pair(100));
    EXPECT_EQ(machine.stateNumber, RhiParentWindowStates::Pan);
    EXPECT_TRUE(log.has(" scroll=fingers/swipe"));
}

TEST_F(ScrollSession, PanModeNames)
{
    // The index is the mode number. Numbers outside 0 to 4, tried here with 5 and -1, give a
    // question mark.
    const char* names[] = { "none", "locked", "horizontal", "vertical", "omni", "?" };
    for (int mode = 0; mode < 6; ++mode)
        EXPECT_EQ(Machine::panModeName(mode).toStdString(), names[mode]);
    EXPECT_EQ(Machine::panModeName(-1).toStdString(), "?");
}

} // namespace
