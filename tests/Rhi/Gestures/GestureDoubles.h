/*
 * Stands in for the surroundings of a gesture machine. Tests set the public fields of FakeView and
 * FakeWindow before or between events, the overrides answer from those fields, and the calls that
 * report something are appended to vectors or counted. The builders turn plain numbers and Fingers
 * into Qt events for a test to hand to the machine, and LogCapture lets it check the resulting log
 * lines.
 */
#pragma once

// Doubles of the graph window and its views for the gesture machine, event
// builders for a trackpad, and a capture of the gesture log.
#include "Rhi/Gestures/GestureView.h"
#include "Rhi/Gestures/GestureWindow.h"
#include "Settings/Options/OptionAttributes.h"
#include "TestSupport/TempDir.h"

#include <QNativeGestureEvent>
#include <QObject>
#include <QPointF>
#include <QTouchEvent>
#include <QWheelEvent>

#include <string>
#include <utility>
#include <vector>

namespace GestureTest {

class FakeView : public GestureView {
public:
    explicit FakeView(int mode = 0, QRect rect = QRect(0, 0, 200, 100))
        : panMode(mode)
        , rect(rect)
    {
    }
    int gesturePanMode() override { return panMode; }
    void gesturePanBy(int dx, int dy) override { pans.emplace_back(dx, dy); }
    void gesturePanFinished() override { ++finished; }
    void gesturePinchActions(int& h, int& v) override
    {
        h = horizontalAction;
        v = verticalAction;
    }
    int gestureSimplePinchAction() override
    {
        // A negative value falls through to the base class, so a test can exercise the real
        // default; 0 and above are returned as they are.
        return simpleAction < 0 ? GestureView::gestureSimplePinchAction() : simpleAction;
    }
    int gesturePinchArrowSet() override { return arrowSet; }
    int gesturePinchAxis() override { return ownAxis; }
    void gesturePanActions(int& first, int& second, bool axisHorizontal) override
    {
        // The numbers tell the two choices apart: the tens digit gives the axis (1 horizontal, 2
        // vertical), the units digit first or second. So 21 can only be the first action of the
        // vertical axis.
        first = axisHorizontal ? 11 : 21;
        second = axisHorizontal ? 12 : 22;
    }
    QRect gestureViewRect() const override { return rect; }

    int panMode;
    QRect rect;
    int horizontalAction = 0;
    int verticalAction = 0;
    int simpleAction = -1; // -1: the default of the base
    int arrowSet = 0;
    int ownAxis = 0;
    std::vector<std::pair<int, int>> pans;
    int finished = 0;
};

// One record serves all three kinds of badge. Fields that do not belong to the kind keep their
// defaults, so check kind before reading the others.
struct HelpCall {
    std::string kind; // "pinch", "simple", "swipe"
    bool zoomHorizontal = false;
    bool zoomVertical = false;
    bool horizontalDominant = false;
    bool diagonalDown = false;
    bool flipped = false;
    GestureView* target = nullptr;
    int panMode = 0;
    bool axisHorizontal = false;
};

class FakeWindow : public GestureWindow {
public:
    void addPinchWheelDelta(int h, int v) override { directional.emplace_back(h, v); }
    void addSimplePinchWheelDelta(int units) override { simpleUnits.push_back(units); }
    PinchWheelStats takePinchWheelStats() override
    {
        ++statsTaken;
        // Value-initialized statistics, which is why the pinch summary in the log reports 0 wheels
        // requested and 0 flushed.
        return {};
    }
    int pinchFlipAxisUnderCursor() override { return flipAxis; }
    void showPinchHelp(bool zh, bool zv, bool hd, bool dd, bool flipped) override
    {
        // Filled by position, so the order of the first six fields of HelpCall matters here.
        shown.push_back({ "pinch", zh, zv, hd, dd, flipped });
    }
    void showSimplePinchHelp(bool flipped) override
    {
        HelpCall call;
        call.kind = "simple";
        call.flipped = flipped;
        shown.push_back(call);
    }
    void showSwipeHelp(GestureView* target, int panMode, bool axisHorizontal) override
    {
        HelpCall call;
        call.kind = "swipe";
        call.target = target;
        call.panMode = panMode;
        call.axisHorizontal = axisHorizontal;
        shown.push_back(call);
    }
    void hideGestureHelp() override { ++hidden; }
    GestureView* scrollTargetAt(QPoint posPx) override
    {
        targetQueries.push_back(posPx);
        return view;
    }
    // Handed out by reference, so a test can change an option after the machine has been built.
    const Options::OptionAttributes& gestureOptions() override { return options; }
    uint64_t updateGeneration() override { return generation; }
    bool optionKeyHeld() override { return optionKey; }
    QObject* gestureTimerContext() override { return &context; }

    int directionalH() const;
    int directionalV() const;
    int simpleTotal() const;

    Options::OptionAttributes options;
    GestureView* view = nullptr;
    uint64_t generation = 1;
    bool optionKey = false;
    int flipAxis = 0;
    // One (h, v) entry per call. An empty vector means no call at all, whereas directionalH() is
    // also 0 when deltas cancel out, such as 120 and -120.
    std::vector<std::pair<int, int>> directional;
    std::vector<int> simpleUnits;
    std::vector<HelpCall> shown;
    std::vector<QPoint> targetQueries;
    int hidden = 0;
    int statsTaken = 0;
    QObject context;
};

// One finger: id and position in logical pixels.
struct Finger {
    int id;
    double x;
    double y;
    // Qt's name for a contact that has moved; the touch log prints it as "moved".
    QEventPoint::State state = QEventPoint::Updated;
};

const QPointingDevice* trackpad();
QTouchEvent touchEvent(QEvent::Type type, const std::vector<Finger>& fingers);
QNativeGestureEvent nativeEvent(Qt::NativeGestureType type, double value = 0.0);
QWheelEvent scrollEvent(Qt::ScrollPhase phase, int dx, int dy, QPointF position = QPointF(50.4, 20.6));
QWheelEvent mouseWheel(int angle);

// Two fingers at a spacing along x around a centre, ids 1 and 2.
std::vector<Finger> pair(double spacing, double centreX = 300.0, double centreY = 200.0);

// The gesture log at level 7 in a file of its own while it lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    std::string text() const;
    bool has(const std::string& part) const { return text().find(part) != std::string::npos; }
    size_t count(const std::string& part) const;

private:
    TestSupport::TempDir m_dir;
};

} // namespace GestureTest
