#pragma once

// What a frequency view's painter calls back into its view. The view answers on the render
// thread, inside the pane's per-frame synchronisation under the global render lock; the answers
// read the view's state and write only the painter's sinks, the backing image, the marker hit
// targets and the pane's frame range.

#include "Core/Frames/FrameRange.h"
#include "Views/Frequency/Painters/HandleOverlayPainter.h"

#include <QImage>
#include <QPoint>
#include <QRect>

#include <vector>

class FrequencyFilterData;
class LineSinkPen;

class GLPainterParent {
public:
    virtual ~GLPainterParent() = default;

    // Paints the note sliders' lines and labels into the backing image (sliderBitmap) and lays
    // out their pieces and knobs (sliderHandles); false when the view shows no sliders.
    virtual bool paintSliderBitmap() = 0;
    // Adds the view's cursor and overlay lines to pen. frequency: a frequency to mark (0 none);
    // with withReadout, the readout of frequency and intensity when the pointer is outside.
    virtual void addCursorLines(LineSinkPen& pen, bool withReadout, double frequency, double intensity) = 0;
    virtual void layoutHighlightedSliders() = 0;
    virtual bool slidersHighlighted() = 0;
    // Indices of the sliders highlighted under the pointer.
    virtual const std::vector<int>& highlightedSliders() = 0;
    // The view's position in the pane (the origin for views that draw nothing there).
    virtual QPoint viewOrigin() { return QPoint(); }
    // The frame range the painter shows, each frame.
    virtual void setFrameRangeShown(const FrameRange& frames) = 0;
    virtual void paintHandleAtlas() = 0;
    virtual void clearMarkerTargets() { }
    virtual void addMarkerTarget(int markerId, QPoint p)
    {
        (void)markerId;
        (void)p;
    }
    // The id of the marker target within tolerance of p, or -1.
    virtual int markerAt(QPoint p, int tolerance)
    {
        (void)p;
        (void)tolerance;
        return -1;
    }
    // The view's rectangle in the pane.
    virtual QRect viewRect() = 0;
    // Once a frame, after the painter's own labels: the view adds the labels it shows over the
    // painter's picture (the spectrum's channel names) to the window's label layer.
    virtual void addLabelRects() { }
    // Draws harmonic label index (0 for the fundamental) with its pointer at a position in window
    // pixels: to the right of it when the frequency axis is vertical, else above it.
    virtual void placeHarmonicLabel(int index, QPoint position, bool frequencyVertical)
    {
        (void)index;
        (void)position;
        (void)frequencyVertical;
    }
    // The backing image the slider labels are painted into (null image while the view has none).
    virtual const QImage& sliderBitmap() = 0;
    // The sliders as the last paintSliderBitmap laid them out, indexed like highlightedSliders.
    virtual const std::vector<HandleOverlayPainter::Slider>& sliderHandles()
    {
        static const std::vector<HandleOverlayPainter::Slider> none;
        return none;
    }
    virtual bool filtersDrawn() { return false; }
    // The document's frequency-filter bands to draw over the view; null for none.
    virtual FrequencyFilterData* drawnFilters() { return nullptr; }
};
