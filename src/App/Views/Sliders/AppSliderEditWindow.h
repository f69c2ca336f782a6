#pragma once

// The window a frequency-view slider drag was made in, for its undo command: the document's
// slider data, and the view that redraws while it is open.
// Threads: main thread only. The document owns the history that holds the command, so it
// outlives this object; the view may go first.

#include "Guides/Sliders/Commands/SliderEditWindow.h"

#include <QPointer>

class FileSessionImplementation;
class FrequencyView;

class AppSliderEditWindow : public SliderEditWindow {
public:
    AppSliderEditWindow(FileSessionImplementation& document, FrequencyView* view);

    SliderData* sliderData() override;
    void clearModifiedFlags() override;
    void requestViewUpdate() override;
    FrameRange timeSelection() const override { return FrameRange(); }
    double secondsPerFrame() const override { return 0.0; }

private:
    FileSessionImplementation* m_document;
    QPointer<FrequencyView> m_view;
};
