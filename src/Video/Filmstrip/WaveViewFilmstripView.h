#pragma once

// The filmstrip in the waveform's pane: it follows the wave view's time axis.
// Threads and ownership: as VideoFilmstripView.

#include "Video/Filmstrip/VideoFilmstripView.h"

class WaveViewFilmstripView : public VideoFilmstripView {
public:
    static constexpr int kWindowKind = 25;
    using VideoFilmstripView::VideoFilmstripView;

    bool timeAxis(TimeAxisMapping& mapping, double& low, double& high) override;
    // The context menu of the strip in the waveform's pane.
    int windowKind() const override { return kWindowKind; }
};
