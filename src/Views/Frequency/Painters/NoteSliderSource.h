#pragma once

// What a frequency view draws of its window's note sliders: the document's slider layer lays the
// sliders out for the view, paints their lines and labels into the view's slider bitmap and hands
// back each slider's bitmap pieces and knob positions. The program's window session implements
// it; views without one draw no sliders.
//
// Threads: called on the render thread inside the pane's per-frame synchronisation, under the
// global render lock (the main thread is held then). Not owned by the views; it outlives them.

#include "Core/Frames/FrameRange.h"
#include "Views/Frequency/Painters/HandleOverlayPainter.h"

#include <vector>

class DeviceContext;
class FrequencyViewRenderer;

class NoteSliderSource {
public:
    virtual ~NoteSliderSource() = default;

    // Whether the view shows sliders now: they are shown, there is one at least and, in a view
    // that draws a spectrum, they are not placed along the time line.
    virtual bool showsSliders(const FrequencyViewRenderer& view) = 0;
    // The time range the spectrogram shows, for sliders placed along the time line.
    virtual void setDisplayRange(double fromSeconds, double toSeconds, const FrameRange& frames) = 0;
    // Lays the sliders out for the view through its drawing context, which paints their lines and
    // labels into the view's slider bitmap (view pixels). out gets one entry per slider of the
    // document's list (sliders out of sight have no pieces): the bitmap pieces painted for it, its
    // knob positions and its knob states.
    virtual void paintSliders(
        const FrequencyViewRenderer& view, DeviceContext& dc, std::vector<HandleOverlayPainter::Slider>& out)
        = 0;
};
