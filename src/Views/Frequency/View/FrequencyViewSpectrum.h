#pragma once

// The frequency view that shows the spectrum at the cursor (frequency axis 1): in the analyzer pane
// while the display mode shows only the spectrum, or as the second spectrum beside it. Its
// intensity axis runs across the frequency axis. A document of several channels names the
// channels its spectrum shows in the view's top right corner. Threads: main thread, but for the
// painter's calls (GLPainterParent), which come on the render thread while the main thread waits.

#include "Analysis/Updates/SpectrumUpdateUIListener.h"
#include "Views/Frequency/View/FrequencyView.h"

#include <vector>

class FrequencyViewSpectrum : public FrequencyView, public SpectrumUpdateUIListener {
    Q_OBJECT

public:
    // Joins the engine's marker listeners and listens to the window's analysis manager for new
    // spectra, when there is one.
    FrequencyViewSpectrum(FrequencyViewSession* session, bool secondSpectrum, MultiRhiWindow* pane, int id);
    ~FrequencyViewSpectrum() override;

    // The spectrum shows the rulers of frequency axis 1, and a press on empty space traces it.
    bool isSpectrumView() const override { return true; }
    int rulerAxisIndex() override { return 1; }
    bool tracesSpectrum() const override { return true; }

    // GestureView: actions 2 zoom frequency, 3 zoom intensity, 10 scroll frequency, 11 scroll
    // intensity.
    int gesturePanMode() override { return 1; }
    void gesturePanBy(int dx, int dy) override;
    void gesturePinchActions(int& horizontalAction, int& verticalAction) override;
    void gesturePanActions(int& first, int& second, bool axisHorizontal) override;

    using FrequencyView::wheel;
    void wheel(QWheelEvent* event) override;
    // SpectrumUpdateUIListener: a new spectrum arrived (main thread); repaint.
    void spectrumUpdated() override { update(); }
    QPoint viewOrigin() override { return geometry().topLeft(); }
    // The label goes into the graph window's label layer, clipped to the pane.
    void placeHarmonicLabel(int index, QPoint position, bool frequencyVertical) override;
    // The channel labels go there too, one below the other, clipped to the view.
    void addLabelRects() override;

protected:
    // The channel labels of the label atlas that name what the spectrum shows (see
    // spectrumChannelLabels); none here.
    virtual std::vector<int> channelLabels() { return {}; }
};
