#pragma once

namespace Options {

// Told when the colour-map range, the frequency range or the normalised
// spectrum range changed; each notification does nothing by default.
// Registers with the registered option set (KalventGraphOptions::registered)
// on construction and removes itself on destruction; with none registered at
// that moment it does neither.
// Threads: main thread only.
class OutputZoomListener {
public:
    OutputZoomListener();
    virtual ~OutputZoomListener();
    OutputZoomListener(const OutputZoomListener&) = delete;
    OutputZoomListener& operator=(const OutputZoomListener&) = delete;

    virtual void colorMapRangeChanged() { }
    virtual void frequencyRangeChanged() { }
    virtual void normalizedSpectrumRangeChanged() { }
};

} // namespace Options
