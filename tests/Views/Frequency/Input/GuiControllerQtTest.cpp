/*
 * Checks how GuiControllerQt, installed as an event filter on a plain QObject, turns Qt events
 * into calls on its current numbered state. The fixture sends synthetic events to the target; the
 * filter rounds the position, picks a handler by event type and button, and a TestFamilyState
 * writes the call into a shared log that the tests compare. A state has to be registered and then
 * made current with setState before it receives events. Tests that compare the log of events clear
 * it first, so that the enter entry of the set-up does not mix in.
 */
#include "Input/TestFamily.h"

#include <QKeyEvent>

#include <gtest/gtest.h>

namespace {

class GuiControllerQtTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        session.layout(500, 100, 0, 100000);
        target.installEventFilter(&controller);
    }
    // Registers a logging state under number without making it current. The tests never delete a
    // state that was accepted here; the returned pointer is for changing its flags.
    TestFamilyState* addState(unsigned number, const std::string& name)
    {
        auto* state = new TestFamilyState(&controller, &view, &session, &log, name, &axisLength);
        EXPECT_TRUE(controller.registerState(number, state));
        return state;
    }

    // The order of these members matters: the states hold raw pointers to session, view, log and
    // axisLength, so these are declared before the controller and are destroyed after it.
    RangedSessionDouble session;
    RecordingRangedView view { &session };
    std::vector<std::string> log;
    int axisLength = 500;
    GuiControllerQt controller { false };
    QObject target;
};

TEST_F(GuiControllerQtTest, StatesSwitchByNumber)
{
    addState(0, "idle");
    addState(3, "drag");
    auto* spare = new TestFamilyState(&controller, &view, &session, &log, "spare", &axisLength);
    // Number 3 is taken, so registration is refused and the first state stays in place. The
    // refused state remains with the caller, which has to delete it.
    EXPECT_FALSE(controller.registerState(3, spare));
    delete spare;
    // Registering selects nothing: there is no current state until the first successful setState.
    EXPECT_EQ(controller.currentState(), nullptr);
    EXPECT_EQ(controller.stateAt(1), nullptr);

    EXPECT_FALSE(controller.setState(1)); // empty entry
    EXPECT_FALSE(controller.setState(4)); // outside the table
    EXPECT_TRUE(controller.setState(0));
    EXPECT_TRUE(controller.setState(3));
    EXPECT_FALSE(controller.setState(3)); // already current: no exit, no enter
    // The first setState has no state to leave, hence no exit entry before idle:enter. The refused
    // calls add nothing to the log.
    EXPECT_EQ(log, (std::vector<std::string> { "idle:enter", "idle:exit", "drag:enter" }));
    EXPECT_EQ(controller.currentState(), controller.stateAt(3));
}

TEST_F(GuiControllerQtTest, NothingIsConsumedWithoutCurrentState)
{
    addState(0, "idle");
    // A plain QObject does not handle mouse or wheel events itself, so false here means that the
    // filter let the event through.
    EXPECT_FALSE(sendMouse(&target, QEvent::MouseButtonPress, QPointF(3, 4)));
    EXPECT_FALSE(sendWheel(&target, QPoint(0, 120), Qt::NoModifier));
    EXPECT_TRUE(log.empty());
}

TEST_F(GuiControllerQtTest, RoutesEventsByTypeAndButton)
{
    addState(0, "idle");
    controller.setState(0);
    log.clear();
    // Halves round away from zero: 2.5 becomes 3 and -0.5 becomes -1. The handler and
    // pressPosition both get the rounded point.
    EXPECT_TRUE(sendMouse(&target, QEvent::MouseButtonPress, QPointF(2.5, -0.5)));
    EXPECT_EQ(controller.pressPosition(), QPoint(3, -1));
    EXPECT_TRUE(sendMouse(&target, QEvent::MouseButtonPress, QPointF(5, 5), Qt::RightButton));
    EXPECT_TRUE(sendMouse(&target, QEvent::MouseButtonRelease, QPointF(6, 6), Qt::MiddleButton));
    EXPECT_TRUE(sendMouse(&target, QEvent::MouseButtonDblClick, QPointF(7, 7)));
    // The back button has no handler: the event is passed on and leaves no entry in the expected
    // log.
    EXPECT_FALSE(sendMouse(&target, QEvent::MouseButtonPress, QPointF(8, 8), Qt::BackButton));
    // An auto-repeated press with a count of 3. Press and release both arrive in onKey, and the
    // log shows their counts, 3 and the default 1.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier, QString(), true, 3);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Left, Qt::NoModifier);
    EXPECT_TRUE(QCoreApplication::sendEvent(&target, &press));
    EXPECT_TRUE(QCoreApplication::sendEvent(&target, &release));
    QEvent leave(QEvent::Leave);
    EXPECT_TRUE(QCoreApplication::sendEvent(&target, &leave));
    QEvent enter(QEvent::Enter);
    EXPECT_FALSE(QCoreApplication::sendEvent(&target, &enter));
    // QObject accepts timer events on its own, so the true result says little here; the entry
    // "timer 42" shows that the state got the event.
    QTimerEvent timer(42);
    EXPECT_TRUE(QCoreApplication::sendEvent(&target, &timer));
    const std::vector<std::string> expected { "idle:press 3,-1", "idle:rightPress 5,5",
        "idle:middleRelease 6,6", "idle:double 7,7", "idle:key 16777234 3", "idle:key 16777234 1",
        "idle:leave", "idle:timer 42" };
    EXPECT_EQ(log, expected);
}

TEST_F(GuiControllerQtTest, MoveToTheLastPositionIsConsumedSilently)
{
    addState(0, "idle");
    controller.setState(0);
    sendMouse(&target, QEvent::MouseButtonPress, QPointF(10, 10));
    log.clear();
    // (10.4, 9.6) rounds to (10, 10), the position of the press. The comparison is made on rounded
    // points, so the state hears nothing although the event is consumed.
    EXPECT_TRUE(sendMouse(&target, QEvent::MouseMove, QPointF(10.4, 9.6), Qt::NoButton));
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(sendMouse(&target, QEvent::MouseMove, QPointF(11, 10), Qt::NoButton));
    EXPECT_EQ(log, (std::vector<std::string> { "idle:move 11,10" }));
}

TEST_F(GuiControllerQtTest, ShiftGivesPrecisionDragging)
{
    TestFamilyState* idle = addState(0, "idle");
    // The controller scales the movement for states whose filterMouseEvent returns true, which
    // this flag switches on.
    idle->filters = true;
    controller.setState(0);
    sendMouse(&target, QEvent::MouseButtonPress, QPointF(100, 50));
    sendMouse(&target, QEvent::MouseMove, QPointF(110, 50), Qt::NoButton);
    EXPECT_EQ(controller.lastPosition(), QPoint(110, 50));
    // Shift freezes the position where it was first held, then moves at 8 %.
    sendMouse(&target, QEvent::MouseMove, QPointF(120, 60), Qt::NoButton, Qt::ShiftModifier);
    EXPECT_EQ(controller.lastPosition(), QPoint(120, 60));
    sendMouse(&target, QEvent::MouseMove, QPointF(220, 10), Qt::NoButton, Qt::ShiftModifier);
    EXPECT_EQ(controller.lastPosition(), QPoint(128, 56)); // 120 + 8, 60 - 4
    EXPECT_TRUE(controller.isPrecisionDragging());
    // A release with Shift held reports the last scaled position.
    log.clear();
    // Scaling the release point would give 120 + 110 * 0.08 = 128.8, rounded to 129. The expected
    // 128 shows that the release repeats the last move instead. The handler's setState(0) logs
    // nothing, as state 0 is already current.
    sendMouse(&target, QEvent::MouseButtonRelease, QPointF(230, 10), Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(log, (std::vector<std::string> { "idle:release 128,56" }));
    // Without Shift the position jumps back to the pointer.
    sendMouse(&target, QEvent::MouseMove, QPointF(231, 10), Qt::NoButton);
    EXPECT_EQ(controller.lastPosition(), QPoint(231, 10));
    EXPECT_FALSE(controller.isPrecisionDragging());
}

TEST_F(GuiControllerQtTest, UnfilteredStateIgnoresShift)
{
    addState(0, "idle");
    controller.setState(0);
    sendMouse(&target, QEvent::MouseButtonPress, QPointF(100, 50));
    // filters keeps its default of false, so the position follows the pointer by the full 100
    // pixels even with Shift held.
    sendMouse(&target, QEvent::MouseMove, QPointF(200, 50), Qt::NoButton, Qt::ShiftModifier);
    EXPECT_EQ(controller.lastPosition(), QPoint(200, 50));
}

TEST_F(GuiControllerQtTest, WheelDeltaByModifiersAndSource)
{
    struct Case {
        QPoint angle;
        Qt::KeyboardModifiers modifiers;
        Qt::MouseEventSource source;
        int delta;
    };
    // A real wheel reports its vertical angle, even if that is 0. With Alt the horizontal angle is
    // taken, or the vertical one if the horizontal is 0. Synthesized events report the axis with
    // the larger magnitude, sign included; on a tie, as in (-60, 60), the horizontal one wins.
    const Case cases[] = {
        { QPoint(30, 120), Qt::NoModifier, Qt::MouseEventNotSynthesized, 120 },
        { QPoint(30, 0), Qt::NoModifier, Qt::MouseEventNotSynthesized, 0 },
        { QPoint(30, 120), Qt::AltModifier, Qt::MouseEventNotSynthesized, 30 },
        { QPoint(0, 120), Qt::AltModifier, Qt::MouseEventNotSynthesized, 120 },
        { QPoint(-200, 120), Qt::NoModifier, Qt::MouseEventSynthesizedByApplication, -200 },
        { QPoint(40, -90), Qt::NoModifier, Qt::MouseEventSynthesizedByApplication, -90 },
        { QPoint(-60, 60), Qt::NoModifier, Qt::MouseEventSynthesizedByApplication, -60 },
    };
    addState(0, "idle");
    controller.setState(0);
    for (const Case& c : cases) {
        log.clear();
        EXPECT_TRUE(sendWheel(&target, c.angle, c.modifiers, c.source));
        EXPECT_EQ(log, (std::vector<std::string> { "idle:wheel " + std::to_string(c.delta) }))
            << c.angle.x() << "," << c.angle.y();
    }
}

TEST_F(GuiControllerQtTest, RoundingSaturates)
{
    EXPECT_EQ(GuiControllerQt::roundPosition(QPointF(-0.5, 2.5)), QPoint(-1, 3));
    // Converting a double outside the int range is undefined in C++, so such values have to be
    // clamped to the limits first.
    EXPECT_EQ(GuiControllerQt::roundPosition(QPointF(1e12, -1e12)), QPoint(INT_MAX, INT_MIN));
}

}
