#pragma once

#include <QRect>

// What a view inside the graph window tells the trackpad gesture machine and
// the gesture help badge. Child windows derive from it; the defaults are
// those of a view that neither pans nor zooms by gestures.
//
// Threads: main thread only.
class GestureView {
public:
    virtual ~GestureView() = default;

    // 0 none, 1 locked to one axis per session, 2 horizontal, 3 vertical, 4 omni.
    virtual int gesturePanMode() { return 0; }
    virtual void gesturePanBy(int dx, int dy)
    {
        (void)dx;
        (void)dy;
    }
    virtual void gesturePanFinished() { }

    // Zoom actions of the horizontal and vertical pinch components; 0 is none.
    virtual void gesturePinchActions(int& horizontalAction, int& verticalAction)
    {
        horizontalAction = 0;
        verticalAction = 0;
    }
    // The action of a pinch collapsed to one component.
    virtual int gestureSimplePinchAction()
    {
        int horizontal = 0;
        int vertical = 0;
        gesturePinchActions(horizontal, vertical);
        return vertical;
    }
    // Arrows of a directional pinch badge: 0 the active one, 1 horizontal and
    // vertical, 2 horizontal, vertical and diagonal.
    virtual int gesturePinchArrowSet() { return 0; }
    // The view's own zoom axis: 1 horizontal, 2 vertical, else diagonal.
    virtual int gesturePinchAxis() { return 0; }
    virtual void gesturePanActions(int& first, int& second, bool axisHorizontal)
    {
        (void)axisHorizontal;
        first = 0;
        second = 0;
    }

    // The view's rectangle in the window's device pixels.
    virtual QRect gestureViewRect() const = 0;
};
