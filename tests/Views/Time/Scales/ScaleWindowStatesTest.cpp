// The scale input states driven by real mouse and wheel events through the
// window's input object.
#include "ScaleDoubles.h"

#include "Rhi/Panes/RhiChildWindowInput.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Views/Frequency/Input/GuiControllerQt.h"
#include "Views/Time/Scales/AmplitudeScale.h"
#include "Views/Time/Scales/ScaleWindowStates.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <algorithm>

using namespace ScaleTest;

namespace {

// The scale is declared last and so destroyed first, while the session and the options it uses
// still exist.
class ScaleStates : public ::testing::Test {
protected:
    void SetUp() override
    {
        scale = std::make_unique<AmplitudeScale>(&session, nullptr, 48);
        scale->setGeometry(QRect(0, 0, 40, 200));
        scale->axisLength = 200;
        scale->paintBitmap();
    }

    // The button that caused the event is the left one throughout, while buttons tells what is
    // held afterwards, hence NoButton on release. move() reports the left button as held even
    // without a press, so whether it hovers or drags depends on the state the controller is in.
    // The result tells whether the event was accepted.
    bool mouse(QEvent::Type type, QPoint at, Qt::MouseButtons buttons = Qt::LeftButton)
    {
        QMouseEvent event(type, at, at, Qt::LeftButton, buttons, Qt::NoModifier);
        return QCoreApplication::sendEvent(scale->input(), &event) && event.isAccepted();
    }
    void press(QPoint at) { mouse(QEvent::MouseButtonPress, at); }
    void move(QPoint at) { mouse(QEvent::MouseMove, at); }
    void release(QPoint at) { mouse(QEvent::MouseButtonRelease, at, Qt::NoButton); }
    GuiState* current() { return scale->inputController().currentState(); }
    GuiState* state(unsigned n) { return scale->inputController().stateAt(n); }

    Options::KalventGraphOptions options { true };
    FakeScaleSession session;
    std::unique_ptr<AmplitudeScale> scale;
};

TEST_F(ScaleStates, AmplitudeScaleStartsIdleAndDragsTheRange)
{
    options.maxAmplitude = 0.5;
    scale->amplitudeChanged();
    ASSERT_EQ(current(), state(ScaleWindowStates::kAmplitudeWaitState));
    press(QPoint(10, 100));
    EXPECT_EQ(current(), state(ScaleWindowStates::kMoveState));
    EXPECT_TRUE(scale->dragging);
    move(QPoint(10, 150));
    // The drag covers 50 of 200 rows downwards, so the maximum grows by a quarter, from 0.5 to
    // 0.625.
    EXPECT_NEAR(options.maxAmplitude, 0.5 * (50.0 / 200.0 + 1.0), 1e-9);
    release(QPoint(10, 150));
    EXPECT_EQ(current(), state(ScaleWindowStates::kAmplitudeWaitState));
    EXPECT_FALSE(scale->dragging);
}

TEST_F(ScaleStates, DragIntoTheEdgeMarginAutoScrollsAndReanchorsOnReturn)
{
    options.maxAmplitude = 0.5;
    scale->amplitudeChanged();
    press(QPoint(10, 100));
    move(QPoint(10, 195));
    // Read after the move, because the move itself may already have changed the maximum; what
    // follows measures the timer tick alone.
    const double beforeTick = options.maxAmplitude;
    EXPECT_TRUE(static_cast<RhiChildWindowInput*>(scale->input())->isTimerRunning());
    // The tick is called directly, so the test does not wait for the running timer.
    scale->input()->onTimer();
    // Below the bottom margin the distance is negative: the maximum grows.
    EXPECT_GT(options.maxAmplitude, beforeTick);
    const double scrolled = options.maxAmplitude;
    // Back inside: anchored at the edge, the range goes on from where the scroll left it.
    move(QPoint(10, 180));
    // The anchor is now the bottom edge at row 200, no longer the press at row 100. Row 180 gives
    // -20 / 200 + 1 = 0.9, so the maximum shrinks by a tenth from its scrolled value.
    EXPECT_NEAR(options.maxAmplitude, scrolled * ((180.0 - 200.0) / 200.0 + 1.0), 1e-9);
    release(QPoint(10, 180));
    EXPECT_FALSE(static_cast<RhiChildWindowInput*>(scale->input())->isTimerRunning());
}

TEST_F(ScaleStates, HoverReachesTheStatusBarAndTheOtherViews)
{
    move(QPoint(10, 50));
    ASSERT_EQ(session.statusbarSources.size(), 1u);
    EXPECT_EQ(session.statusbarSources[0], scale.get());
    EXPECT_EQ(scale->hoverLinePosition(), 50);
    ASSERT_EQ(session.broadcasts.size(), 1u);
    EXPECT_EQ(session.broadcasts[0].flags, 16);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(scale->input(), &leave);
    // Leaving reports -1, whereas clearHoverPosition() gives 0. Both lie below 1, the first
    // position that draws a line.
    EXPECT_EQ(scale->hoverLinePosition(), -1);
    EXPECT_EQ(session.statusbarSources.back(), nullptr);
    EXPECT_EQ(session.broadcasts.back().flags, 2);
}

TEST_F(ScaleStates, ThePointerShowsTheHandsOnTheAxisAndTheResizeShapeOnARuler)
{
    // Cursor ids of the vertical scale: 7 open hand, 9 closed hand, 1 vertical resize.
    move(QPoint(10, 100));
    EXPECT_EQ(scale->pointerShape(), 7);
    press(QPoint(10, 100));
    EXPECT_EQ(scale->pointerShape(), 9);
    release(QPoint(10, 100));
    // Taking the value from valueAt() puts the ruler on row 60 whatever range the scale shows. The
    // pointer at row 61 still finds it, so a near miss counts as a hit.
    session.rulers.addFreeRuler(float(scale->valueAt(QPoint(10, 60))));
    move(QPoint(10, 61));
    EXPECT_EQ(scale->pointerShape(), 1);
    move(QPoint(10, 120));
    EXPECT_EQ(scale->pointerShape(), 7);
    // This press grabs the ruler instead of the axis, and the closed hand must not appear.
    press(QPoint(10, 60));
    EXPECT_EQ(scale->pointerShape(), 1) << "while the ruler is dragged";
    release(QPoint(10, 60));
}

TEST_F(ScaleStates, WheelOutsideTheAxisIsNotConsumed)
{
    options.maxAmplitude = 0.5;
    scale->amplitudeChanged();
    // The pointer is moved to the spot first, as it would be before a real wheel turn.
    const auto wheel = [this](QPoint at) {
        move(at);
        QWheelEvent event(
            at, at, QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(scale->input(), &event);
    };
    // Row 0 counts as outside the axis, so the wheel leaves the maximum alone.
    wheel(QPoint(10, 0));
    EXPECT_DOUBLE_EQ(options.maxAmplitude, 0.5);
    wheel(QPoint(10, 100));
    // One wheel step of 120 divides the maximum by 1.1, from 0.5 to about 0.4545.
    EXPECT_NEAR(options.maxAmplitude, 0.5 / 1.1, 1e-9);
}

TEST_F(ScaleStates, RulerDraggedOffTheAxisIsRemovedAndInsideItMoves)
{
    // Rulers are found where their values lie on the scale.
    const float low = float(scale->valueAt(QPoint(10, 100)));
    const float high = float(scale->valueAt(QPoint(10, 40)));
    session.rulers.addFreeRuler(low);
    session.rulers.addFreeRuler(high);
    press(QPoint(10, 101));
    // Pressing one row beside the ruler starts a ruler drag, not a drag of the range.
    ASSERT_EQ(current(), state(ScaleWindowStates::kAmplitudeMoveRulerState));
    move(QPoint(10, 150));
    release(QPoint(10, 150));
    ASSERT_EQ(session.rulers.freeRulers.size(), 2u);
    EXPECT_EQ(session.refreshes, 1);
    // Sorted after the move; the moved ruler took the value under the pointer.
    EXPECT_FLOAT_EQ(std::min(session.rulers.freeRulers[0].value, session.rulers.freeRulers[1].value),
        float(scale->valueAt(QPoint(10, 150))));

    press(QPoint(10, 150));
    // Row 250 lies beyond the 200 rows of the scale; releasing the ruler there removes it and
    // leaves the one at row 40 untouched.
    move(QPoint(10, 250));
    release(QPoint(10, 250));
    ASSERT_EQ(session.rulers.freeRulers.size(), 1u);
    EXPECT_EQ(session.refreshes, 2);
    EXPECT_FLOAT_EQ(session.rulers.freeRulers[0].value, high);
    EXPECT_EQ(current(), state(ScaleWindowStates::kAmplitudeWaitState));
    // Each drag marks its undo point before the ruler moves and says when it ends.
    EXPECT_EQ(session.dragStarts, std::vector<bool>({ true, true }));
    EXPECT_EQ(session.amplitudeDragEnds, 2);
}

} // namespace
