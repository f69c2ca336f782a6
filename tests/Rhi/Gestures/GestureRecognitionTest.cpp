// Pinch and swipe recognition of the trackpad gesture machine, driven by
// synthesized trackpad touch and native gesture events.
#include "GestureDoubles.h"

#include "Rhi/Gestures/RhiParentWindowStates.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace GestureTest;
using RhiParentWindowStates::Machine;

namespace {

class GestureRecognition : public ::testing::Test {
protected:
    void touch(QEvent::Type type, const std::vector<Finger>& fingers)
    {
        QTouchEvent event = touchEvent(type, fingers);
        // Touch events must be reported as handled in whatever state the machine is; the result of
        // a native gesture is not checked.
        EXPECT_TRUE(machine.handleTouchEvent(&event));
    }
    void native(Qt::NativeGestureType type, double value = 0.0)
    {
        QNativeGestureEvent event = nativeEvent(type, value);
        machine.handleNativeGesture(&event);
    }
    // Two fingers with the given horizontal and vertical separation.
    static std::vector<Finger> spread(double sx, double sy, double cx = 300.0, double cy = 200.0)
    {
        // Positive separations put finger 1 at the upper left and finger 2 at the lower right, so
        // the diagonal runs down. spread(100, 100) gives (250, 150) and (350, 250).
        return { { 1, cx - sx / 2.0, cy - sy / 2.0 }, { 2, cx + sx / 2.0, cy + sy / 2.0 } };
    }
    // A pinch by the fingers at spacing 100, detected once the system's
    // pinch has opened the gate and the spacing has grown to 104.
    void startPinch(std::vector<Finger> (*shape)(double) = nullptr)
    {
        auto at = [&](double s) { return shape ? shape(s) : pair(s); };
        touch(QEvent::TouchBegin, at(100));
        native(Qt::BeginNativeGesture);
        native(Qt::ZoomNativeGesture, 0.01);
        touch(QEvent::TouchUpdate, at(104));
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_EQ(machine.stateNumber, RhiParentWindowStates::Pinch);
    }
    void endTouches() { touch(QEvent::TouchEnd, {}); }
    // Ends a pinch for good: no resume is left pending.
    void finish()
    {
        // The order matters. The native end closes the system-pinch gate, and lifting the fingers
        // leaves a resume pending. Only then does a count of 0 cancel that resume. The count goes
        // back to -1, its initial value, because a 0 left in place would make the next pinch end
        // right at its lift.
        native(Qt::EndNativeGesture);
        endTouches();
        machine.setAppKitTouchCount(0);
        machine.setAppKitTouchCount(-1);
    }

    // The log comes first so that it is open before the machine is built. The machine comes last
    // and is therefore destroyed before the window it points to.
    LogCapture log;
    FakeWindow window;
    Machine machine { &window };
};

TEST_F(GestureRecognition, SwipeIsDecidedFromTheThirdSampleOnceTheCentreHasMovedEnough)
{
    // The threshold of 3 px is compared with twice the centre travel, and reaching it exactly is
    // enough: 3 x 0.5 doubled is 3.0, while 3 x 0.45 doubled is 2.7. The first row already has 3.0
    // at sample 2 and must still wait for sample 3.
    const struct {
        double stepPx; // centre movement per sample, constant spacing
        uint32_t stateAfterThree;
    } cases[] = {
        { 0.75, RhiParentWindowStates::Pan }, // 2.25 px at the third sample
        { 0.5, RhiParentWindowStates::Pan }, // exactly 1.5 px
        { 0.45, RhiParentWindowStates::Detecting }, // 1.35 px: too little movement
    };
    for (const auto& c : cases) {
        touch(QEvent::TouchBegin, pair(100));
        ASSERT_EQ(machine.stateNumber, RhiParentWindowStates::Detecting);
        for (int i = 1; i <= 3; ++i) {
            touch(QEvent::TouchUpdate, pair(100, 300 + c.stepPx * i));
            if (i < 3) {
                EXPECT_EQ(machine.stateNumber, RhiParentWindowStates::Detecting)
                    << c.stepPx << " sample " << i;
            }
        }
        EXPECT_EQ(machine.stateNumber, c.stateAfterThree) << c.stepPx;
        endTouches();
        EXPECT_EQ(machine.stateNumber, RhiParentWindowStates::Idle);
    }
    // The log runs through all three cases, and the first two end in a swipe.
    EXPECT_EQ(log.count("[gesture] detected a swipe at sample 3,"), 2u);
    EXPECT_TRUE(log.has("waiting for movement of 3 px (spacing change 0.0 px, centroid travel x2 2.7 px)"));
    EXPECT_TRUE(window.directional.empty());
}

TEST_F(GestureRecognition, SpreadWithoutTheSystemsPinchWaitsAndEndsUndecided)
{
    // The begin event sets the reference of 100 and is not counted as a sample. Sample 3 is thus
    // at 130, a change of 30, and the sequence ends after 4 samples with a change of 40. Spacing
    // alone never decides for a pinch here, however far it grows.
    touch(QEvent::TouchBegin, pair(100));
    for (double s : { 110.0, 120.0, 130.0, 140.0 })
        touch(QEvent::TouchUpdate, pair(s));
    EXPECT_EQ(machine.stateNumber, RhiParentWindowStates::Detecting);
    EXPECT_TRUE(log.has("[gesture] detecting, sample 3, "));
    EXPECT_TRUE(
        log.has("waiting for the system's pinch (no native zoom since its last gesture end) (spacing change "
                "30.0 px, centroid travel x2 0.0 px)"));
    endTouches();
    EXPECT_EQ(machine.stateNumber, RhiParentWindowStates::Idle);
    EXPECT_TRUE(log.has("[gesture] detection ended undecided after 4 samples, "));
    EXPECT_TRUE(log.has("(spacing change 40.0 px, centroid travel x2 0.0 px, system pinch never seen)"));
    EXPECT_TRUE(window.directional.empty());
    EXPECT_TRUE(window.simpleUnits.empty());
}

TEST_F(GestureRecognition, TouchLinesNameTheEventPointsAndPair)
{
    touch(
        QEvent::TouchBegin, { { 1, 250, 200, QEventPoint::Pressed }, { 2, 350, 200, QEventPoint::Pressed } });
    // No pair has been chosen when the begin event is logged, hence -1,-1. The text stops at
    // gapMs= because the value after it depends on timing.
    EXPECT_TRUE(
        log.has("[gesture] TouchBegin points=2 machineState=Idle id=1/pressed id=2/pressed pair=-1,-1 "
                "spacing=100 gapMs="));
    EXPECT_TRUE(log.has(" flipKey=false sysPinch=false interrupted=false appKit=-1 scroll=none\n"));
    EXPECT_TRUE(log.has("[gesture] Idle -> Detecting"));
    // Updates with the same point count are not logged again.
    touch(QEvent::TouchUpdate, pair(101));
    // The third contact changes the point count, so this update is logged while the one before it,
    // still with two points, is not. That makes the count below 1.
    touch(QEvent::TouchUpdate, { { 1, 250, 200 }, { 2, 350, 200 }, { 3, 400, 300, QEventPoint::Pressed } });
    EXPECT_EQ(log.count("[gesture] TouchUpdate"), 1u);
    EXPECT_TRUE(
        log.has("[gesture] TouchUpdate points=3 machineState=Detecting id=1/moved id=2/moved id=3/pressed "
                "pair=1,2 spacing=100 gapMs=-1"));
    EXPECT_TRUE(log.has(" -- the pair is gone"));
}

TEST_F(GestureRecognition, ThirdFingerDuringDetectionEndsIt)
{
    touch(QEvent::TouchBegin, pair(100));
    // Contacts 1 and 2 have not moved and are still down; the extra contact alone ends the
    // detection.
    touch(QEvent::TouchUpdate, { { 1, 250, 200 }, { 2, 350, 200 }, { 3, 400, 300 } });
    EXPECT_EQ(machine.stateNumber, RhiParentWindowStates::Idle);
    EXPECT_TRUE(log.has("[gesture] Detecting -> Idle"));
}

TEST_F(GestureRecognition, PinchUnitsFollowTheSpacingAndTheSensitivity)
{
    // Units follow the logarithm of the spacing ratio, with 120 for a factor of 1.1 at 100 %. The
    // sensitivity is limited at both ends: 10 acts like 25 and gives 30, and 1000 acts like 400
    // and gives 480.
    const struct {
        int sensitivity;
        int unitsPerTenPercent;
    } cases[] = { { 100, 120 }, { 10, 30 }, { 1000, 480 }, { 50, 60 } };
    for (const auto& c : cases) {
        window.options.pinchSensitivityPercent = c.sensitivity;
        window.directional.clear();
        startPinch();
        EXPECT_TRUE(window.directional.empty()) << "the deciding sample zooms nothing";
        // The ratio is taken from the begin spacing of 100, not from the 104 of the deciding
        // sample: 110 / 100 is 1.1. At 121 the ratio is 1.1 squared, so the total doubles. Back at
        // 100 the negative deltas cancel what was sent before.
        touch(QEvent::TouchUpdate, pair(110));
        EXPECT_EQ(window.directionalH(), c.unitsPerTenPercent) << c.sensitivity;
        touch(QEvent::TouchUpdate, pair(121));
        EXPECT_EQ(window.directionalH(), 2 * c.unitsPerTenPercent) << c.sensitivity;
        EXPECT_EQ(window.directionalV(), 0);
        touch(QEvent::TouchUpdate, pair(100));
        EXPECT_EQ(window.directionalH(), 0) << "back at the start spacing";
        finish();
        EXPECT_EQ(machine.stateNumber, RhiParentWindowStates::Idle);
    }
    ASSERT_FALSE(window.shown.empty());
    EXPECT_EQ(window.shown.front().kind, "pinch");
    EXPECT_TRUE(window.shown.front().zoomHorizontal);
    EXPECT_FALSE(window.shown.front().zoomVertical);
    EXPECT_TRUE(window.shown.front().horizontalDominant);
    EXPECT_TRUE(log.has("[gesture] detected a pinch at sample 2, "));
    EXPECT_TRUE(
        log.has("(spacing change 4.0 px, centroid travel x2 0.0 px): axes=horizontal, the system's pinch "
                "opened the gate "));
    EXPECT_TRUE(log.has("[gesture] native zoom opens the system-pinch gate "));
    EXPECT_TRUE(log.has("[gesture] pinch left after "));
    EXPECT_TRUE(
        log.has("units emitted (h/v 0/0), spacing 100 -> 100 px (x1.00), 0 wheels requested, 0 flushed"));
}

TEST_F(GestureRecognition, PinchUnderTwelvePixelsMeasuresFromTwelve)
{
    touch(QEvent::TouchBegin, pair(8));
    // The zoom event alone opens the gate; no begin gesture has to come before it.
    native(Qt::ZoomNativeGesture, 0.01);
    touch(QEvent::TouchUpdate, pair(11));
    ASSERT_EQ(machine.stateNumber, RhiParentWindowStates::Pinch);
    // Spacings under 12 count as 12, so the start of 8 becomes 12 and 13.2 / 12 is 1.1, worth 120
    // units. Measured from 8 the ratio would be 1.65, or about 630 units. The 5 below is raised to
    // 12 as well, which brings the total back to 0.
    touch(QEvent::TouchUpdate, pair(13.2));
    EXPECT_EQ(window.directionalH(), 120);
    touch(QEvent::TouchUpdate, pair(5));
    EXPECT_EQ(window.directionalH(), 0);
}

TEST_F(GestureRecognition, AxesFollowTheSpreadAndTheOptionKeyFlipsOneAxisOnly)
{
    // The axis whose separation changes is zoomed, and equal changes zoom both. The Option key
    // swaps a single axis for the other one. With both axes there is nothing to swap, so the last
    // row expects flipped to stay false.
    const struct {
        double sx, sy; // separation at the deciding sample, from (100, 100)
        bool optionKey;
        bool zoomHorizontal, zoomVertical, flipped;
    } cases[] = {
        { 110, 100, false, true, false, false },
        { 100, 110, false, false, true, false },
        { 108, 108, false, true, true, false },
        { 110, 100, true, false, true, true },
        { 108, 108, true, true, true, false },
    };
    for (const auto& c : cases) {
        window.optionKey = c.optionKey;
        window.directional.clear();
        touch(QEvent::TouchBegin, spread(100, 100));
        native(Qt::ZoomNativeGesture, 0.01);
        touch(QEvent::TouchUpdate, spread(c.sx, c.sy));
        ASSERT_EQ(machine.stateNumber, RhiParentWindowStates::Pinch);
        EXPECT_EQ(machine.zoomHorizontal, c.zoomHorizontal) << c.sx << "," << c.sy << " " << c.optionKey;
        EXPECT_EQ(machine.zoomVertical, c.zoomVertical) << c.sx << "," << c.sy << " " << c.optionKey;
        EXPECT_EQ(machine.flipped, c.flipped);
        EXPECT_EQ(window.shown.back().flipped, c.flipped);
        EXPECT_TRUE(window.shown.back().diagonalDown);
        // Spread the spacing by 10 %.
        touch(QEvent::TouchUpdate, spread(110, 110));
        EXPECT_EQ(window.directionalH(), c.zoomHorizontal ? 120 : 0);
        EXPECT_EQ(window.directionalV(), c.zoomVertical ? 120 : 0);
        // Without this the lift would leave a resume pending, and the next case begins at a
        // spacing close enough to be taken for the same pinch.
        finish();
    }
    EXPECT_TRUE(log.has("axes=vertical flipped, the system's pinch"));
    EXPECT_TRUE(log.has("axes=both, the system's pinch"));
}

TEST_F(GestureRecognition, InterruptedPinchResumesWithTheSamePairNearItsSpacing)
{
    startPinch();
    touch(QEvent::TouchUpdate, pair(110));
    EXPECT_EQ(window.directionalH(), 120);
    const int hiddenBefore = window.hidden;
    // One released finger is enough to interrupt the pinch. The last spacing, 355 - 245 = 110,
    // becomes the measure for a resume: 35 % either way allows 71.5 to 148.5 px.
    touch(QEvent::TouchUpdate, { { 1, 245, 200 }, { 2, 355, 200, QEventPoint::Released } });
    EXPECT_EQ(machine.stateNumber, RhiParentWindowStates::Idle);
    EXPECT_TRUE(machine.interrupted);
    EXPECT_EQ(window.hidden, hiddenBefore) << "the badge stays up through the gap";
    EXPECT_TRUE(
        log.has("[gesture] pinch interrupted with appKit=-1: a pair back within 500 ms at 110 px +-35% "
                "resumes it"));

    const size_t shownBefore = window.shown.size();
    // Contact 3 takes the place of contact 2, since a finger that is put down again gets a new id.
    // Its spacing of 100 lies within the allowed range.
    touch(QEvent::TouchUpdate, { { 1, 250, 200 }, { 3, 350, 200, QEventPoint::Pressed } });
    EXPECT_EQ(machine.stateNumber, RhiParentWindowStates::Pinch);
    EXPECT_TRUE(machine.resumeTentative);
    EXPECT_EQ(window.shown.size(), shownBefore) << "a resume leaves the badge alone";
    EXPECT_TRUE(log.has("[gesture] pinch resumed tentatively after "));
    EXPECT_TRUE(log.has("ms, spacing 110 -> 100"));

    // Spreading confirms the resume and zooms from the new start.
    touch(QEvent::TouchUpdate, { { 1, 245, 200 }, { 3, 355, 200 } });
    EXPECT_FALSE(machine.resumeTentative);
    EXPECT_TRUE(log.has("[gesture] resumed pinch confirmed: the spacing changes"));
    EXPECT_EQ(window.directionalH(), 240);
}

TEST_F(GestureRecognition, ResumedPinchThatMovesLikeASwipeBecomesPan)
{
    startPinch();
    touch(QEvent::TouchUpdate, { { 1, 250, 200 }, { 2, 350, 200, QEventPoint::Released } });
    touch(QEvent::TouchUpdate, pair(104));
    ASSERT_TRUE(machine.resumeTentative);
    // The spacing stays at 104 while the centre moves by 10, logged doubled as 20. A tentative
    // resume can still turn into a swipe, which is why the flag is asserted first.
    touch(QEvent::TouchUpdate, pair(104, 310));
    EXPECT_EQ(machine.stateNumber, RhiParentWindowStates::Pan);
    EXPECT_TRUE(
        log.has("[gesture] resumed pinch abandoned, the pair moves like a swipe (spacing change 0.0 px, "
                "centroid travel x2 20.0 px): Pinch -> Pan"));
}

TEST_F(GestureRecognition, InterruptedPinchDoesNotResumeFarOffBesideOrAfterTheWindow)
{
    enum Kind { FarOff, Beside, Late, NoFingerLeft };
    const struct {
        // FarOff returns at 150 px, above the 140.4 px that 35 % over 104 allows. Beside returns
        // at a fitting 104 px, but with a contact that was already down during the pinch. Late
        // fits as well but comes after 500 ms. NoFingerLeft never gets a pending resume.
        Kind kind;
        std::string line;
    } cases[] = {
        { FarOff, "[gesture] no resume: the pair is back at 150 px, the pinch left at 104 px" },
        { Beside, "[gesture] no resume: contact 3 sat beside the pinch" },
        { Late, " ms, the window is 500 ms" },
        { NoFingerLeft, "[gesture] pinch ended at the lift: AppKit reports no finger left" },
    };
    for (const auto& c : cases) {
        // The count must be in place before the lift, because the machine consults it at that
        // moment. The other cases go back to -1, under which a resume stays possible.
        machine.setAppKitTouchCount(c.kind == NoFingerLeft ? 0 : -1);
        startPinch();
        if (c.kind == Beside)
            touch(QEvent::TouchUpdate,
                { { 1, 248, 200 }, { 2, 352, 200 }, { 3, 400, 300, QEventPoint::Pressed } });
        touch(QEvent::TouchUpdate,
            { { 1, 248, 200 }, { 2, 352, 200, QEventPoint::Released }, { 3, 400, 300 } });
        EXPECT_EQ(machine.stateNumber, RhiParentWindowStates::Idle);
        EXPECT_EQ(machine.interrupted, c.kind != NoFingerLeft);
        // With the timer held back, interrupted is still true when the pair returns, so the
        // machine has to refuse by the elapsed time itself.
        if (c.kind == Late)
            QThread::msleep(510); // the resume timer cannot fire without the event loop
        const double spacing = c.kind == FarOff ? 150 : 104;
        if (c.kind == Beside)
            touch(QEvent::TouchUpdate, { { 1, 248, 200 }, { 3, 352, 200 } });
        else
            touch(QEvent::TouchUpdate, pair(spacing));
        // A refused pair is not dropped; it starts a new detection, and the pending resume is
        // gone.
        EXPECT_EQ(machine.stateNumber, RhiParentWindowStates::Detecting) << c.line;
        EXPECT_FALSE(machine.interrupted);
        EXPECT_TRUE(log.has(c.line)) << c.line;
        // Closes the gate that startPinch opened, so the next case starts with it shut.
        native(Qt::EndNativeGesture);
        endTouches();
    }
}

TEST_F(GestureRecognition, PendingResumeEndsWhenTheWindowPasses)
{
    startPinch();
    touch(QEvent::TouchEnd, {});
    ASSERT_TRUE(machine.interrupted);
    const int hiddenBefore = window.hidden;
    QElapsedTimer waited;
    waited.start();
    // The timer can fire only while events are processed. The limit of 5 seconds stops the loop if
    // it never does, and the expectation after it then fails.
    while (machine.interrupted && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_FALSE(machine.interrupted);
    // The badge was kept up through the gap and is hidden exactly once when the wait runs out.
    EXPECT_EQ(window.hidden, hiddenBefore + 1);
    EXPECT_TRUE(log.has("[gesture] pinch ended, no pair back within 500 ms"));
}

TEST_F(GestureRecognition, StaleResumeTimerDoesNothingAfterAResume)
{
    startPinch();
    touch(QEvent::TouchEnd, {});
    touch(QEvent::TouchBegin, pair(104));
    ASSERT_EQ(machine.stateNumber, RhiParentWindowStates::Pinch);
    // A second interruption; the first timer must not end it early.
    QThread::msleep(300);
    touch(QEvent::TouchEnd, {});
    ASSERT_TRUE(machine.interrupted);
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 350)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_TRUE(machine.interrupted) << "only the newest timer may end the gap";
}

TEST_F(GestureRecognition, AppKitCountOfZeroEndsTheGap)
{
    startPinch();
    touch(QEvent::TouchEnd, {});
    ASSERT_TRUE(machine.interrupted);
    // No event loop is needed here: the change of the count ends the gap within the call.
    machine.setAppKitTouchCount(0);
    EXPECT_FALSE(machine.interrupted);
    EXPECT_TRUE(log.has("[gesture] appKit -1 -> 0 (machineState=Idle, pinch interrupted)"));
    EXPECT_TRUE(log.has("[gesture] pinch ended: AppKit reports no finger left, "));
    // This pair has the spacing at which the pinch left and would have resumed it; Detecting shows
    // that nothing was pending any more.
    touch(QEvent::TouchBegin, pair(104));
    EXPECT_EQ(machine.stateNumber, RhiParentWindowStates::Detecting);
}

TEST_F(GestureRecognition, SystemsPinchOverturnsASwipe)
{
    touch(QEvent::TouchBegin, pair(100));
    // Three samples of 2 px move the centre by 6 px, well past the threshold for a swipe.
    for (int i = 1; i <= 3; ++i)
        touch(QEvent::TouchUpdate, pair(100, 300 + 2 * i));
    ASSERT_EQ(machine.stateNumber, RhiParentWindowStates::Pan);
    // The swipe is withdrawn to Detecting rather than turned into a pinch at once, because the
    // axis is still unknown until the spacing has changed by 3 px.
    native(Qt::ZoomNativeGesture, 0.02);
    EXPECT_EQ(machine.stateNumber, RhiParentWindowStates::Detecting);
    EXPECT_TRUE(log.has("[gesture] the system's pinch overturns the swipe "));
    EXPECT_TRUE(log.has("waiting for a spacing change of 3 px to pick the axis (the system's pinch runs)"));
    // The spacing grows less than the centre travels: still a pinch.
    touch(QEvent::TouchUpdate, pair(106, 320));
    EXPECT_EQ(machine.stateNumber, RhiParentWindowStates::Pinch);
    EXPECT_TRUE(log.has(", overturning a swipe"));
}

TEST_F(GestureRecognition, NativePinchDrivesTheSimpleChannelWhenDirectionalPinchIsOff)
{
    window.options.enableDirectionalPinch = false;
    // One zoom of 0.1 is a factor of 1.1, so 120 units go to exactly one channel. The Option key
    // moves them from the simple channel to a single axis, 1 horizontal or 2 vertical, but only if
    // the window names one; with 0 they stay in the simple channel.
    const struct {
        bool optionKey;
        int flipAxis;
        int simple, horizontal, vertical;
    } cases[] = {
        { false, 1, 120, 0, 0 },
        { true, 0, 120, 0, 0 },
        { true, 1, 0, 120, 0 },
        { true, 2, 0, 0, 120 },
    };
    for (const auto& c : cases) {
        window.optionKey = c.optionKey;
        window.flipAxis = c.flipAxis;
        window.simpleUnits.clear();
        window.directional.clear();
        native(Qt::BeginNativeGesture);
        native(Qt::ZoomNativeGesture, 0.1);
        EXPECT_EQ(machine.stateNumber, RhiParentWindowStates::Pinch);
        EXPECT_TRUE(machine.nativePinch);
        EXPECT_EQ(window.shown.back().kind, "simple");
        EXPECT_EQ(window.simpleTotal(), c.simple);
        EXPECT_EQ(window.directionalH(), c.horizontal);
        EXPECT_EQ(window.directionalV(), c.vertical);
        // Touch samples do not move a native pinch.
        touch(QEvent::TouchUpdate, pair(300));
        EXPECT_EQ(window.simpleTotal() + window.directionalH() + window.directionalV(), 120);
        native(Qt::EndNativeGesture);
        EXPECT_EQ(machine.stateNumber, RhiParentWindowStates::Idle);
        EXPECT_FALSE(machine.nativePinch);
    }
    EXPECT_TRUE(log.has("[gesture] native pinch begins "));
    EXPECT_TRUE(log.has("(machineState=Idle, flipped)"));
    EXPECT_TRUE(log.has("[gesture] native pinch ends: the system's pinch ended"));
    // The 0/120 comes from the last case, which sends its units to the vertical axis.
    EXPECT_TRUE(log.has("ms: 1 zoom events, magnification sum 0.100 (x1.10), 0/120 units emitted (h/v), "));
    EXPECT_TRUE(log.has("[gesture] native end "));
    EXPECT_TRUE(log.has(
        "after 1 zoom events (magnification sum 0.100) and 0 rotate events, closes the system-pinch gate"));
}

TEST_F(GestureRecognition, NativePinchSumsMagnificationAndEndsWithTheTouches)
{
    window.options.enableDirectionalPinch = false;
    touch(QEvent::TouchBegin, pair(100));
    native(Qt::ZoomNativeGesture, 0.1);
    native(Qt::ZoomNativeGesture, 0.1);
    // Magnifications are added, not multiplied: 1 + 0.1 + 0.1 = 1.2 gives 230 units, where 1.1 x
    // 1.1 would give 240. The factor is 120 / ln(1.1), the same scale as for the spacing.
    EXPECT_EQ(window.simpleTotal(), int(std::round(std::log(1.2) * 1259.0470424708474)));
    // A collapse far below zero is floored at 0.05.
    native(Qt::ZoomNativeGesture, -5.0);
    EXPECT_EQ(window.simpleTotal(), int(std::round(std::log(0.05) * 1259.0470424708474)));
    endTouches();
    EXPECT_EQ(machine.stateNumber, RhiParentWindowStates::Idle);
    EXPECT_TRUE(log.has("[gesture] native pinch ends: the touch sequence ended with no finger on the pad"));
}

TEST_F(GestureRecognition, NativeZoomValuesThatAreNotFiniteAreSkipped)
{
    window.options.enableDirectionalPinch = false;
    native(Qt::ZoomNativeGesture, 0.1);
    native(Qt::ZoomNativeGesture, std::numeric_limits<double>::infinity());
    native(Qt::ZoomNativeGesture, std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(window.simpleTotal(), 120);
    // A NaN or infinity added to the sum would stay in it for good. That this further 0.1 lands on
    // a factor of 1.2 shows that neither got in. The event counter does include the two skipped
    // ones, hence 4.
    native(Qt::ZoomNativeGesture, 0.1);
    EXPECT_EQ(window.simpleTotal(), int(std::round(std::log(1.2) * 1259.0470424708474)));
    EXPECT_EQ(machine.nativeZoomEvents, 4);
}

TEST_F(GestureRecognition, MouseWheelPassesInEveryState)
{
    // A false result leaves the wheel event to the caller. The test walks through Idle, Detecting,
    // Pinch, a pending resume and Pan, because an ordinary mouse wheel has to keep working during
    // any of them.
    QWheelEvent wheel = mouseWheel(120);
    EXPECT_FALSE(machine.handleWheelEvent(&wheel));
    touch(QEvent::TouchBegin, pair(100));
    ASSERT_EQ(machine.stateNumber, RhiParentWindowStates::Detecting);
    EXPECT_FALSE(machine.handleWheelEvent(&wheel));
    native(Qt::ZoomNativeGesture, 0.01);
    touch(QEvent::TouchUpdate, pair(104));
    ASSERT_EQ(machine.stateNumber, RhiParentWindowStates::Pinch);
    EXPECT_FALSE(machine.handleWheelEvent(&wheel));
    native(Qt::EndNativeGesture);
    endTouches();
    EXPECT_FALSE(machine.handleWheelEvent(&wheel)) << "while a resume is pending";
    // Cancels the pending resume; otherwise the next pair, at almost the same spacing, would
    // continue the pinch instead of starting the detection that leads to Pan.
    machine.setAppKitTouchCount(0);
    touch(QEvent::TouchBegin, pair(100));
    for (int i = 1; i <= 3; ++i)
        touch(QEvent::TouchUpdate, pair(100, 300 + 2 * i));
    ASSERT_EQ(machine.stateNumber, RhiParentWindowStates::Pan);
    EXPECT_FALSE(machine.handleWheelEvent(&wheel));
}

TEST_F(GestureRecognition, StateNamesOutsideTheRangePrintAsQuestionMark)
{
    // Pan, number 3, is the last named state. A number beyond it prints as a question mark, and a
    // switch to such a number must leave the machine in Idle.
    EXPECT_EQ(Machine::stateName(3), QStringLiteral("Pan"));
    EXPECT_EQ(Machine::stateName(4), QStringLiteral("?"));
    machine.switchTo(7);
    EXPECT_EQ(machine.stateNumber, RhiParentWindowStates::Idle);
}

} // namespace
