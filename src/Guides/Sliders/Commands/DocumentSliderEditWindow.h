#pragma once

#include "Guides/Sliders/Commands/SliderEditWindow.h"
#include "Session/Document/SessionWindowRef.h"

#include <functional>

class SessionHandle;

// A document window as the slider commands reach it: found again by its window id at each step,
// so that a window made later at the address of a closed one is not taken for it; after it
// closed, the document's active window, else its first. The document owns the undo history that
// holds this object and so outlives it. A view that made the edit (a slider drag) can be redrawn
// at each step; its redraw must check that the view still lives.
// Main thread only.
class DocumentSliderEditWindow : public SliderEditWindow {
public:
    explicit DocumentSliderEditWindow(SessionHandle& window, std::function<void()> redrawView = {});

    SliderData* sliderData() override;
    void clearModifiedFlags() override;
    void requestViewUpdate() override;
    FrameRange timeSelection() const override;
    double secondsPerFrame() const override;

private:
    SessionWindowRef m_window;
    std::function<void()> m_redrawView;
};
