#pragma once

// The trackpad gesture machine of the graph window: it reads the touch,
// native-gesture and wheel events of the window before any view sees them,
// tells pinches from swipes, hands pinch zoom to the window as wheel units
// and pans the view under the pointer through scroll sessions.
//
// Threads: main thread only. Touch, native-gesture and wheel events, the
// finger-count callback and the resume timer all arrive on the window's
// thread; there are no locks.
// Ownership: the window owns the machine by value; the machine owns its four
// state objects and points back at the window, which outlives it. Views are
// never owned; a target view is not touched again once the engine's update
// generation has moved on.

#include "Rhi/Gestures/PairSample.h"

#include <QElapsedTimer>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class GestureView;
class GestureWindow;
class QNativeGestureEvent;
class QTouchEvent;
class QWheelEvent;

namespace RhiParentWindowStates {

class Machine;

enum StateNumber : uint32_t { Idle = 0, Detecting = 1, Pinch = 2, Pan = 3 };

// The base of the machine's states.
class State {
public:
    State(Machine* machine, GestureWindow* window);
    virtual ~State();
    virtual void enter() = 0;
    virtual void leave() = 0;
    virtual void onPairSample(const PairSample& sample) = 0;
    // True swallows the wheel event.
    virtual bool filterWheel(QWheelEvent* event);

protected:
    Machine* m_machine;
    GestureWindow* m_window;
};

// The fields are public for the state objects, which live in the source file.
class Machine {
public:
    explicit Machine(GestureWindow* window);
    ~Machine();
    Machine(const Machine&) = delete;
    Machine& operator=(const Machine&) = delete;

    // Touch begin, update, end or cancel of the trackpad; always true (the
    // window handles the event no further).
    bool handleTouchEvent(QTouchEvent* event);
    void handleNativeGesture(QNativeGestureEvent* event);
    // Every wheel event before it goes to a view, its position in the
    // device pixels of the window's dispatch; true when consumed.
    bool handleWheelEvent(QWheelEvent* event);
    // The number of fingers the system's touch monitor sees on the pad.
    void setAppKitTouchCount(int count);
    void switchTo(uint32_t number);

    static QString stateName(uint32_t number);
    static QString panModeName(int mode);

    // Milliseconds of a timer, -1 when it is not valid.
    static int64_t elapsedMs(const QElapsedTimer& timer);
    int64_t msSinceTouchBegin() const { return elapsedMs(touchBeginTimer); }
    // Emits the unit totals of the pinch for ratio r (item "pinch units").
    void applyPinchRatio(double ratio);
    // Spacing change and doubled centroid travel of sample against start.
    void measure(const PairSample& now, double& spacingChange, double& travel) const;
    void cancelInterruption();
    void beginNativePinch();
    void endNativePinch(const QString& reason);
    bool optionKeyHeld() const;
    bool directionalPinch() const;
    // The session is a swipe whose last finger update is at most 99 ms old.
    bool liveSwipe() const;
    void showSwipeHelpOnce();
    // Whether an interrupted pinch resumes with this sample; logs why not.
    bool resumeAllowed(const PairSample& now);
    // Resumes the interrupted pinch tentatively from this sample.
    void resumePinch(const PairSample& now);

    GestureWindow* window;
    std::vector<std::unique_ptr<State>> states;
    State* current = nullptr;
    uint32_t stateNumber = Idle;
    PairSample sample;
    PairSample start;
    int32_t sampleCount = 0;
    bool zoomHorizontal = true;
    bool zoomVertical = false;
    bool simple = false;
    bool flipped = false;
    bool interrupted = false;
    bool resuming = false;
    double leftSpacing = 0.0;
    QElapsedTimer gapTimer;
    uint32_t resumeGeneration = 0;
    int32_t appKitTouchCount = -1;
    bool systemPinchGate = false;
    bool overturnedSwipe = false;
    bool keepStart = false;
    bool resumeTentative = false;
    bool nativePinch = false;
    double magnificationSum = 0.0;
    int32_t nativeZoomEvents = 0;
    int32_t unitUpdates = 0;
    QElapsedTimer touchBeginTimer;
    int64_t gateOpenedMs = -1;
    int32_t pairId1 = -1;
    int32_t pairId2 = -1;
    std::vector<int32_t> besideIds;
    int32_t emittedHorizontal = 0;
    int32_t emittedVertical = 0;

    // The scroll session.
    GestureView* target = nullptr;
    uint64_t generation = 0;
    int32_t panMode = 0;
    bool active = false;
    bool fingers = false;
    bool swipe = false;
    QElapsedTimer swipeTimer;
    bool axisLocked = false;
    bool axisChosen = false;
    bool axisHorizontal = false;
    int32_t lockSamples = 0;
    int32_t sumX = 0;
    int32_t sumY = 0;
    bool inherited = false;
    bool previousLocked = false;
    bool previousAxisHorizontal = false;
    const GestureView* previousTarget = nullptr;
    QElapsedTimer previousEndTimer;
    bool helpShown = false;
    QElapsedTimer sessionTimer;
    int32_t samplesApplied = 0;
    int64_t firstSampleMs = -1;
    int64_t updateMsTotal = 0;
    int64_t updateMsMax = 0;
    bool switchedFromProvisional = false;

private:
    void logTouchEvent(QTouchEvent* event, bool pairGone);
    void interruptPinch();
    void onResumeTimer(uint32_t stamp);
    void beginSession(QWheelEvent* event);
    void applyScroll(QWheelEvent* event);
    void panBy(int dx, int dy);
    void endSession();
};

} // namespace RhiParentWindowStates
