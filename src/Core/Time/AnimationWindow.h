#pragma once

#include "Core/Frames/FrameRange.h"

#include <cstdint>

// What an Animation asks of a document window: its frequency view's visible frames and their
// fitting to whole columns, its time-line's playback cursor and the recomputation of its views.
// The window's handle on its document implements it; main thread.
class AnimationWindow {
public:
    // [first visible column x frames per column, end visible column x frames per column).
    virtual FrameRange visibleFrameRange() const = 0;
    // Fits the range into a copy of the view model input, leaving the view as it is: the fitted
    // start and the copy's column count x frames per column as the length.
    virtual FrameRange fitFrameRangeOnCopy(const FrameRange& range) const = 0;
    // The same on the live view model input.
    virtual FrameRange fitFrameRange(const FrameRange& range) = 0;
    virtual int32_t playbackCursor() const = 0;
    virtual void setPlaybackCursor(int32_t frame) = 0;
    // Clears the view model's cursor-follow mark.
    virtual void clearCursorFollow() = 0;
    // Tells the view model's reticule synchronisation of a range change.
    virtual void reticuleRangeChanged(double value) = 0;
    // Lets the window's update managers recompute; moveCursor: the cursor moves with the view.
    virtual void updateViews(bool moveCursor) = 0;

protected:
    AnimationWindow() = default;
    AnimationWindow(const AnimationWindow&) = default;
    AnimationWindow& operator=(const AnimationWindow&) = default;
    ~AnimationWindow() = default;
};
