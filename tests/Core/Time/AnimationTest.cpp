/*
 * Drives the glide of a visible frame range, and with it the playback cursor, against a fake
 * engine and a fake window. Animation::start takes the target, each tickAt moves the window by the
 * eased part for the given seconds, and the last step lands exactly on the target. The engine says
 * whether the cursor may move and receives its final position, while the window holds the view and
 * records the calls. Apart from the idle and the real-clock test, the time is passed in by hand,
 * so the results do not depend on the speed of the machine.
 */
#include "Core/Time/Animation.h"

#include "Core/Time/AnimationEngine.h"
#include "Core/Time/AnimationWindow.h"
#include "Core/Math/CubicBezier.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cmath>
#include <optional>
#include <vector>

namespace {

// Writes to the window's own cursor through a reference, so a position set by the engine also
// shows in the window. cursorSets counts only the moves that came this way; the window counts its
// own in cursorMoves.
class FakeEngine : public AnimationEngine {
public:
    explicit FakeEngine(int32_t& windowCursor)
        : cursor(windowCursor)
    {
    }
    bool hasActiveSession() const override { return active; }
    bool cursorMayMove() const override { return !recording; }
    void setCursorPosition(int32_t frame) override
    {
        cursor = frame;
        ++cursorSets;
    }
    void notifyCursorMoved() override { ++notifications; }

    int32_t& cursor;
    bool active = true;
    bool recording = false;
    int cursorSets = 0;
    int notifications = 0;
};

// A view whose fitting snaps the start down to whole columns of `columnFrames` and keeps the length.
class FakeWindow : public AnimationWindow {
public:
    FrameRange visibleFrameRange() const override { return visible; }
    // Gives the fitted range without changing visible, unlike fitFrameRange below.
    FrameRange fitFrameRangeOnCopy(const FrameRange& range) const override { return fitted(range); }
    FrameRange fitFrameRange(const FrameRange& range) override
    {
        visible = fitted(range);
        return visible;
    }
    int32_t playbackCursor() const override { return cursor; }
    void setPlaybackCursor(int32_t frame) override
    {
        cursor = frame;
        ++cursorMoves;
    }
    void clearCursorFollow() override { ++followClears; }
    void reticuleRangeChanged(double value) override { reticule = value; }
    // Keeps one entry for each update, so a test can check the number of updates as well as
    // whether the cursor moved along.
    void updateViews(bool moveCursor) override { updates.push_back(moveCursor); }

    FrameRange fitted(const FrameRange& range) const
    {
        // With columnFrames at 100, a range from 5050 to 5350 becomes 5000 to 5300. columnFrames
        // must not be 0.
        const int32_t start = range.start - range.start % columnFrames;
        return { start, start + range.length() };
    }

    FrameRange visible { 0, 1000 };
    int32_t cursor = 500;
    int32_t columnFrames = 1;
    int cursorMoves = 0;
    int followClears = 0;
    // Empty until the first call, so a test can tell no call from a value of 0.
    std::optional<double> reticule;
    std::vector<bool> updates;
};

// The order of the members matters: the engine binds to window.cursor and the animation takes
// both, so window must be constructed first and destroyed last.
struct AnimationFixture : ::testing::Test {
    FakeWindow window;
    FakeEngine engine { window.cursor };
    Animation animation { engine, window };
};

} // namespace

TEST_F(AnimationFixture, HalfTheTimeIsTheEasedPartOfTheWay)
{
    animation.start(10000, 2000, 10500, true);
    EXPECT_TRUE(animation.isRunning());
    // While the glide carries the cursor, this is the target and not the place it has reached; the
    // window's cursor is still at 500.
    EXPECT_EQ(animation.currentCursor(), 10500);
    // 0.325 s is half of the 0.65 s a glide takes.
    ASSERT_TRUE(animation.tickAt(0.325));

    // The curve is ahead of the clock: at half the time 0.5375 of the way is done, and the 0.4625
    // left is what the numbers below subtract from the target. The length comes to 1537.5 and
    // loses its fraction.
    const double done = CubicBezier(0.25, 0.1, 0.25, 1.0).yAt(0.5);
    EXPECT_NEAR(done, 0.5375, 1e-12);
    // start 10000 - 10000 x 0.4625, length 2000 - 1000 x 0.4625, cursor 10500 - 10000 x 0.4625.
    EXPECT_EQ(window.visible, FrameRange(5375, 5375 + 1537));
    EXPECT_EQ(window.cursor, 5875);
    EXPECT_EQ(window.updates, std::vector<bool>({ true }));
    EXPECT_EQ(window.followClears, 0);
    // Steps on the way move the cursor through the window; the engine gets it only at the end.
    EXPECT_EQ(engine.cursorSets, 0);
}

TEST_F(AnimationFixture, TheEndFinishesOnTheTarget)
{
    animation.start(10000, 1000, 10500, true);
    ASSERT_TRUE(animation.tickAt(0.1));
    // The step that reaches the full duration finishes the glide and returns false, which tells
    // the caller to stop ticking.
    EXPECT_FALSE(animation.tickAt(0.65));
    EXPECT_EQ(window.visible, FrameRange(10000, 11000));
    EXPECT_EQ(window.cursor, 10500);
    EXPECT_EQ(engine.cursorSets, 1);
    EXPECT_EQ(engine.notifications, 1);
    EXPECT_EQ(window.reticule, 10500.0);
    EXPECT_EQ(window.updates.back(), true);
    EXPECT_FALSE(animation.isRunning());
    // With no glide running, currentCursor reads the window's cursor as it is now.
    window.cursor = 42;
    EXPECT_EQ(animation.currentCursor(), 42);
}

TEST_F(AnimationFixture, WhileRecordingTheRangeMovesButNotTheCursor)
{
    engine.recording = true;
    animation.start(10000, 1000, 10500, true);
    ASSERT_TRUE(animation.tickAt(0.325));
    EXPECT_EQ(window.visible.start, 5375);
    EXPECT_EQ(window.cursor, 500);
    EXPECT_EQ(window.cursorMoves, 0);
    // A glide that may not move the cursor clears the cursor follow and reports its updates with
    // false.
    EXPECT_EQ(window.followClears, 1);
    EXPECT_EQ(window.updates, std::vector<bool>({ false }));

    // A time past the duration ends on the target as well and does not overshoot.
    EXPECT_FALSE(animation.tickAt(1.0));
    EXPECT_EQ(window.visible, FrameRange(10000, 11000));
    EXPECT_FALSE(window.reticule.has_value());
    EXPECT_EQ(window.updates.back(), false);
}

TEST_F(AnimationFixture, CursorOutsideTheRangeOrNotMovingDoesNotFollow)
{
    // The cursor at 50000 lies outside the target range of 10000 to 11000, so the updates do not
    // count it as moving along, although the last argument asks for it.
    animation.start(10000, 1000, 50000, true);
    ASSERT_TRUE(animation.tickAt(0.325));
    EXPECT_EQ(window.updates.back(), false);

    // Starts while the first glide is still running; the new target simply takes over.
    animation.start(20000, 1000, 20500, false);
    ASSERT_TRUE(animation.tickAt(0.5));
    EXPECT_EQ(window.updates.back(), false);
    EXPECT_EQ(window.followClears, 1);
}

TEST_F(AnimationFixture, TargetRanges)
{
    // A start of -1 centres the visible length on the cursor: 10000 - 2000 / 2 gives 9000. The
    // length passed with it, 500 in the second case, is not used. With a real start, which may be
    // 0, a length of 0 keeps the visible one, so 5000 gives 5000 to 7000. The fifth case shows
    // that the target is fitted to whole columns.
    const struct {
        FrameRange visible;
        int32_t startOrCentre, length, cursor, columnFrames;
        FrameRange target;
    } cases[] = {
        { { 1000, 3000 }, -1, 0, 10000, 1, { 9000, 11000 } },
        { { 1000, 3000 }, -1, 500, 10001, 1, { 9001, 11001 } },
        { { 1000, 3000 }, 5000, 0, 0, 1, { 5000, 7000 } },
        { { 1000, 3000 }, 5000, 300, 0, 1, { 5000, 5300 } },
        { { 1000, 3000 }, 5050, 300, 0, 100, { 5000, 5300 } },
        { { 1000, 3000 }, 0, 0, 0, 1, { 0, 2000 } },
    };
    for (const auto& c : cases) {
        // Each case has a window, engine and animation of its own, so no glide begins where the
        // one before it ended.
        FakeWindow view;
        view.visible = c.visible;
        view.columnFrames = c.columnFrames;
        FakeEngine facade(view.cursor);
        Animation move(facade, view);
        move.start(c.startOrCentre, c.length, c.cursor, true);
        EXPECT_EQ(view.visible, c.visible) << "start leaves the live view";
        EXPECT_FALSE(move.tickAt(Animation::kDurationSeconds));
        EXPECT_EQ(view.visible, c.target) << c.startOrCentre << " " << c.length;
    }
}

TEST_F(AnimationFixture, NoActiveDocumentStopsWithoutFinishing)
{
    animation.start(10000, 1000, 10500, true);
    engine.active = false;
    EXPECT_FALSE(animation.tickAt(0.3));
    EXPECT_EQ(window.visible, FrameRange(0, 1000));
    EXPECT_EQ(engine.cursorSets, 0);
    // Returning false here only stops the ticking. The glide is not finished: the view stays where
    // it was and the engine gets no cursor.
    EXPECT_TRUE(animation.isRunning());
}

TEST_F(AnimationFixture, AnIdleAnimationLeavesTheCursor)
{
    EXPECT_FALSE(animation.isRunning());
    // Without a start there is no target, so a tick must not write a cursor position.
    EXPECT_FALSE(animation.tick());
    EXPECT_EQ(engine.cursorSets, 0);
    EXPECT_EQ(window.cursor, 500);
    EXPECT_EQ(animation.currentCursor(), 500);
}

TEST_F(AnimationFixture, RealClockReachesTheTarget)
{
    animation.start(4000, 1000, 4500, true);
    QElapsedTimer deadline;
    deadline.start();
    // tick() takes the time from the real clock. The limit of 10 s keeps a glide that never ends
    // from blocking the test run.
    while (animation.tick() && deadline.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_FALSE(animation.isRunning());
    EXPECT_EQ(window.visible, FrameRange(4000, 5000));
    EXPECT_EQ(window.cursor, 4500);
}

// A cursor put elsewhere while the range glides (a seek, a click) stays there: the range still
// reaches its target, and neither the glide's steps nor its end bring the cursor back.
TEST_F(AnimationFixture, ACursorMovedDuringTheGlideStays)
{
    enum class End { Ticks, Finish };
    const struct {
        const char* what;
        // The tick after which the cursor is moved (0: before the first one).
        int movedAfter;
        // Whether the glide ends by a tick at the full duration or by a direct call of finish().
        End end;
    } cases[] = {
        { "moved before the first step", 0, End::Ticks },
        { "moved between steps", 2, End::Ticks },
        { "moved after the last step, then finished at once", 3, End::Finish },
    };
    // All of these lie before the end of the glide, so each tick must return true.
    const double steps[] = { 0.1, 0.2, 0.3 };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FakeWindow view;
        view.cursor = 2000;
        FakeEngine facade(view.cursor);
        Animation glide(facade, view);
        // The glide is told to leave the cursor at 2000, so the move to 12500 comes from the test
        // alone.
        glide.start(10000, 1000, 2000, false);
        for (int i = 0; i < 3; ++i) {
            if (i == c.movedAfter)
                view.cursor = 12500;
            ASSERT_TRUE(glide.tickAt(steps[i]));
        }
        if (c.movedAfter == 3)
            view.cursor = 12500;
        // The glide is still running here, yet the cursor's new place is what counts.
        EXPECT_EQ(glide.currentCursor(), view.cursor);
        if (c.end == End::Ticks)
            EXPECT_FALSE(glide.tickAt(Animation::kDurationSeconds));
        else
            glide.finish();
        EXPECT_FALSE(glide.isRunning());
        EXPECT_EQ(view.visible, FrameRange(10000, 11000));
        EXPECT_EQ(view.cursor, 12500);
        // The end notifies the engine once but sets no position, since that would pull the cursor
        // back.
        EXPECT_EQ(facade.cursorSets, 0);
        EXPECT_EQ(facade.notifications, 1);
        EXPECT_FALSE(view.reticule.has_value());
    }
}

TEST_F(AnimationFixture, ACursorThatMovesWithTheRangeStopsMovingOnceMovedElsewhere)
{
    animation.start(10000, 1000, 10500, true);
    ASSERT_TRUE(animation.tickAt(0.325));
    EXPECT_EQ(window.cursor, 5875);
    // Written straight into the window, as a move from outside the glide. The next step finds the
    // cursor away from 5875, where the last step had put it, and lets go of it.
    window.cursor = 700;
    ASSERT_TRUE(animation.tickAt(0.5));
    EXPECT_EQ(window.cursor, 700);
    EXPECT_EQ(window.updates.back(), false);
    EXPECT_EQ(window.followClears, 1);
    EXPECT_FALSE(animation.tickAt(0.65));
    EXPECT_EQ(window.cursor, 700);
    EXPECT_EQ(window.updates.back(), false);
    EXPECT_FALSE(window.reticule.has_value());

    // The next glide carries the cursor again.
    animation.start(20000, 1000, 20500, true);
    EXPECT_FALSE(animation.tickAt(0.65));
    EXPECT_EQ(window.cursor, 20500);
}
