/*
 * Supplies the logging state and the event senders shared by the controller and time axis tests.
 * TestFamilyState serves both as a complete state and as the family parameter of the time axis
 * templates, which reach the view, the session and the pixel mapping through its accessors. Its
 * handlers append "name:what" to a log owned by the test and report the event as consumed.
 * sendMouse and sendWheel deliver events synchronously, so the log is up to date when they return.
 */
#pragma once

#include "Ranged/RangedSessionDouble.h"
#include "Views/Frequency/Input/GuiControllerQt.h"
#include "Views/Frequency/Input/GuiState.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QObject>
#include <QWheelEvent>

#include <string>
#include <vector>

// A state family over a horizontal time axis of a recording ranged view, logging every call.
class TestFamilyState : public GuiState {
public:
    // The pointers are stored, not owned: what they point to has to outlive the state.
    TestFamilyState(GuiControllerQt* controller, RecordingRangedView* view, RangedSessionDouble* session,
        std::vector<std::string>* log, std::string name, int* axisLength)
        : GuiState(controller)
        , m_view(view)
        , m_session(session)
        , m_log(log)
        , m_name(std::move(name))
        , m_axisLength(axisLength)
    {
    }

    RangedViewBase& rangedView() { return *m_view; }
    RangedViewSession& timeSession() { return *m_session; }
    int timeCoordinate(QPoint p) { return p.x(); }
    // Read through the pointer at each call, so a test can shorten the axis after the states have
    // been built.
    int timeAxisLength() { return *m_axisLength; }
    double pixelToFrame(double t) { return m_view->frameMapping().pixelToValue(t); }
    double frameToPixel(double f) { return m_view->frameMapping().valueToPixel(f); }

    void enterState() override { note("enter"); }
    void exitState() override { note("exit"); }
    bool onMousePress(int, QPoint p) override { return note("press", p); }
    // Logs before switching, so a release in another state gives release, exit, then enter of
    // state 0. In state 0 the switch is refused and just the release is logged.
    bool onMouseRelease(int, QPoint p) override
    {
        note("release", p);
        controller().setState(0);
        return true;
    }
    bool onRightPress(int, QPoint p) override { return note("rightPress", p); }
    bool onMiddleRelease(int, QPoint p) override { return note("middleRelease", p); }
    bool onMouseDoubleClick(int, QPoint p) override { return note("double", p); }
    bool onMouseMove(int, QPoint p) override { return note("move", p); }
    bool onWheel(int, int delta, QPoint) override { return note("wheel " + std::to_string(delta)); }
    bool onKey(int key, int count, int) override
    {
        return note("key " + std::to_string(key) + " " + std::to_string(count));
    }
    bool onLeave() override { return note("leave"); }
    bool onTimer(int id) override { return note("timer " + std::to_string(id)); }
    bool filterMouseEvent() override { return filters; }

    bool filters = false;

protected:
    bool note(const std::string& what, QPoint p)
    {
        return note(what + " " + std::to_string(p.x()) + "," + std::to_string(p.y()));
    }
    // Returning true lets handlers forward the result directly as "event consumed".
    bool note(const std::string& what)
    {
        m_log->push_back(m_name + ":" + what);
        return true;
    }

private:
    RecordingRangedView* m_view;
    RangedSessionDouble* m_session;
    std::vector<std::string>* m_log;
    std::string m_name;
    int* m_axisLength;
};

// Returns true if a filter or the target took the event. The held buttons are empty for a release,
// since Qt reports the state after the event. A move sent with Qt::NoButton also carries no held
// button, even in the middle of a drag.
inline bool sendMouse(QObject* target, QEvent::Type type, QPointF p, Qt::MouseButton button = Qt::LeftButton,
    Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QMouseEvent event(
        type, p, p, button, type == QEvent::MouseButtonRelease ? Qt::NoButton : button, modifiers);
    return QCoreApplication::sendEvent(target, &event);
}

// The pixel delta stays empty, so the angle is the one source of the wheel distance.
inline bool sendWheel(QObject* target, QPoint angle, Qt::KeyboardModifiers modifiers,
    Qt::MouseEventSource source = Qt::MouseEventNotSynthesized, QPointF p = QPointF(10, 10))
{
    QWheelEvent event(p, p, QPoint(), angle, Qt::NoButton, modifiers, Qt::NoScrollPhase, false, source);
    return QCoreApplication::sendEvent(target, &event);
}
