#pragma once

#include "Guides/Sliders/Commands/SliderEditWindow.h"

class FileSessionImplementation;
class SessionHandle;

// A document window as the slider commands reach it. The window that made the edit is used while
// it is still attached to the document; after it closed, the document's active window, else its
// first. The document owns the undo history that holds this object and so outlives it; the window
// pointer is only compared with the document's windows, never followed once it has gone.
// Main thread only.
class DocumentSliderEditWindow : public SliderEditWindow {
public:
    DocumentSliderEditWindow(FileSessionImplementation& document, SessionHandle& window);

    SliderData* sliderData() override;
    void clearModifiedFlags() override;
    void requestViewUpdate() override;
    FrameRange timeSelection() const override;
    double secondsPerFrame() const override;

private:
    SessionHandle* window() const;

    FileSessionImplementation& m_document;
    const SessionHandle* m_window;
};
