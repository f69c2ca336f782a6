#pragma once

// The operations every frequency view (spectrogram or spectrum) answers, on top of the ranged
// view's. Threads: main thread only.

#include "Views/Frequency/Ranged/RangedViewBase.h"

#include <vector>

class FrequencyViewBase : public RangedViewBase {
    Q_OBJECT

public:
    using RangedViewBase::RangedViewBase;

    virtual bool isSpectrumView() const { return false; }
    virtual bool isSpectrogramView() const { return false; }
    virtual void setAxisIndex(int index) = 0;
    virtual int axisIndex() const = 0;
    virtual void invalidateLayout() = 0;
    virtual void setShowExtras(bool on) { m_showExtras = on; }
    bool showsExtras() const { return m_showExtras; }
    virtual bool acceptsUpdates() const = 0;
    virtual RhiChildWindow* childWindow() { return nullptr; }
    virtual void requestRedraw() = 0;
    // Asks the pane's window for a frame.
    virtual void optionsChanged(bool force)
    {
        (void)force;
        update();
    }
    virtual void applyOptions() = 0;
    virtual void refreshOverlays() = 0;
    // A new colour-map top and range (in dB) for the intensity axis.
    virtual void intensityRangeChanged(double top, double range) = 0;
    virtual void axisChanged() = 0;
    virtual void setBackgroundLinePositions(const std::vector<double>& positions) = 0;

private:
    bool m_showExtras = false;
};
