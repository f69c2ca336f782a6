#pragma once

// What the frequency scale needs of its document window besides
// ScaleSession: the window's frequency axes, the frequency rulers and the
// engine's operations on the shared frequency range and on the rulers'
// filters. The document layer implements it; tests use doubles.
//
// Threads: main thread only (and the render thread's synchronisation step,
// while the main thread is blocked). Not owned by the scales.

#include "Settings/Guides/RulerData.h"
#include "Views/Time/Scales/ScaleSession.h"

class LinLogConverter;

class FrequencyScaleSession : public ScaleSession {
public:
    virtual LinLogConverter* linLogConverter(int axisIndex) = 0;
    // The window's frequency rulers; null when it has none.
    virtual RulerData* frequencyRulers() = 0;
    // The engine takes the range of converter for every view of the axis.
    virtual void commitFrequencyRange(const LinLogConverter& converter) = 0;
    virtual void zoomFrequency(const LinLogConverter& converter, double pixel, double pointer, double delta)
        = 0;
    virtual void setHoverFrequency(double frequency) = 0;
    // A dragged ruler's linked filter takes its frequency and the engine re-applies the filters.
    virtual void frequencyRulerMoved(RulerData::Ruler& ruler) = 0;
    virtual void frequencyRulerDragEnded() = 0;
};
