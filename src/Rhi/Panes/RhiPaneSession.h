#pragma once

// What a pane needs of its document window: its tile in the graph window,
// the selection in pixel columns, the slider-change flag and the rulers with
// the frequency axes they are drawn on. The document layer implements it.
//
// Threads: read on the render thread during synchronisation, while the main
// thread is blocked.

#include <QHash>
#include <QRect>

#include <vector>

struct RhiPaneRuler {
    double frequency = 0.0;
    // Pixel position per axis index, written when the rulers are laid out.
    QHash<int, int> axisCoordinates;
};

class RhiPaneSession {
public:
    virtual ~RhiPaneSession() = default;
    // The pane's tile in window device pixels.
    virtual QRect paneRect() const = 0;
    // The selected frame range in pixel columns from the left edge of the
    // parent view's overlay rectangle (the wave view), after setting the wave
    // view model's range; false when nothing is selected.
    virtual bool selectionColumns(double& start, double& end) = 0;
    // Clears the change flag of the document's note sliders: the frame has
    // taken them.
    virtual void clearSliderChanges() = 0;
    // Ruler lists 0 (rulers) and 1 (resonances).
    virtual std::vector<RhiPaneRuler>& rulers(int list) = 0;
    // The frequency axis of an index: its direction and length in pixels,
    // and the pixel of a frequency (a vertical axis counts from the top).
    virtual bool rulerAxis(int axisIndex, bool& horizontal, int& lengthPx) = 0;
    virtual double frequencyToPixel(int axisIndex, double frequency) = 0;
};
