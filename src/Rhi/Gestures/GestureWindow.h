#pragma once

#include <QPoint>

#include <cstdint>

class GestureView;
class QObject;

namespace Options {
struct OptionAttributes;
}

// The pinch-wheel statistics of the graph window, returned and cleared by
// takePinchWheelStats.
struct PinchWheelStats {
    int requested = 0;
    int flushed = 0;
    int mostMerged = 0;
    int64_t longestWaitMs = 0;
    int64_t viewUpdateMsTotal = 0;
    int64_t viewUpdateMsMax = 0;
};

// What the trackpad gesture machine needs of the graph window that owns it.
//
// Threads: main thread only.
class GestureWindow {
public:
    virtual ~GestureWindow() = default;

    // Pending pinch units, merged until the next event-loop pass and then
    // delivered as synthesized wheel events at the cursor.
    virtual void addPinchWheelDelta(int horizontal, int vertical) = 0;
    virtual void addSimplePinchWheelDelta(int units) = 0;
    virtual PinchWheelStats takePinchWheelStats() = 0;
    // 0, 1 or 2: which pinch component zooms the other axis of the view under
    // the cursor.
    virtual int pinchFlipAxisUnderCursor() = 0;

    virtual void showPinchHelp(
        bool zoomHorizontal, bool zoomVertical, bool horizontalDominant, bool diagonalDown, bool flipped)
        = 0;
    virtual void showSimplePinchHelp(bool flipped) = 0;
    virtual void showSwipeHelp(GestureView* target, int panMode, bool axisHorizontal) = 0;
    virtual void hideGestureHelp() = 0;

    // The view a trackpad scroll at a device-pixel point acts on, or null.
    virtual GestureView* scrollTargetAt(QPoint posPx) = 0;

    // The main option set of the engine.
    virtual const Options::OptionAttributes& gestureOptions() = 0;
    // The engine's update generation (read with acquire order); a changed
    // value means the views were rebuilt.
    virtual uint64_t updateGeneration() = 0;
    // The Option (Alt) key is held right now.
    virtual bool optionKeyHeld() = 0;
    // Context object of the machine's timers: they die with the window.
    virtual QObject* gestureTimerContext() = 0;
};
