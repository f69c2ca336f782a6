#pragma once

#include "Core/Frames/FrameRange.h"

class SliderData;

// The window a slider edit was made in, as the slider commands reach it: found again at each
// undo and redo (the document's active or first window once that window has closed).
// Main thread only; the document implements it.
class SliderEditWindow {
public:
    virtual ~SliderEditWindow() = default;
    // The slider data of the window's document; none when the document has no windows left.
    virtual SliderData* sliderData() = 0;
    virtual void clearModifiedFlags() = 0;
    virtual void requestViewUpdate() = 0;
    // The window's time selection and the length of one frame in seconds.
    virtual FrameRange timeSelection() const = 0;
    virtual double secondsPerFrame() const = 0;
};
