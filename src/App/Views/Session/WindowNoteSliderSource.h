#pragma once

#include "Views/Frequency/Painters/NoteSliderSource.h"

class SessionHandle;
class SliderData;

// The note sliders of a document window as its frequency views draw them: the document's
// SliderData laid out for each view through the view's drawing context, which paints the sliders'
// lines and labels into the view's slider bitmap; each slider's body is the strip of its extent,
// its knobs the middles of the handle rectangles of the layout.
// Threads: called on the render thread inside the per-frame synchronisation, under the global
// render lock, while the main thread (which owns the sliders) is held. Owned by the window
// session; the handle outlives it.
class WindowNoteSliderSource : public NoteSliderSource {
public:
    explicit WindowNoteSliderSource(SessionHandle& handle);

    bool showsSliders(const FrequencyViewRenderer& view) override;
    void setDisplayRange(double fromSeconds, double toSeconds, const FrameRange& frames) override;
    void paintSliders(const FrequencyViewRenderer& view, DeviceContext& dc,
        std::vector<HandleOverlayPainter::Slider>& out) override;

private:
    SliderData* sliders() const;

    SessionHandle& m_handle;
};
