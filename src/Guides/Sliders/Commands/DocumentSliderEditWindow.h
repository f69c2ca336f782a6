#pragma once

#include "Guides/Sliders/Commands/SliderEditWindow.h"

#include <functional>

class FileSessionImplementation;
class SessionHandle;

// A document window as the slider commands reach it. The window that made the edit is used while
// it is still attached to the document; after it closed, the document's active window, else its
// first. The document owns the undo history that holds this object and so outlives it; the window
// pointer is only compared with the document's windows, never followed once it has gone. A view
// that made the edit (a slider drag) can be redrawn at each step; its redraw must check that the
// view still lives.
// Main thread only.
class DocumentSliderEditWindow : public SliderEditWindow {
public:
    DocumentSliderEditWindow(
        FileSessionImplementation& document, SessionHandle& window, std::function<void()> redrawView = {});

    SliderData* sliderData() override;
    void clearModifiedFlags() override;
    void requestViewUpdate() override;
    FrameRange timeSelection() const override;
    double secondsPerFrame() const override;

private:
    SessionHandle* window() const;

    FileSessionImplementation& m_document;
    const SessionHandle* m_window;
    std::function<void()> m_redrawView;
};
