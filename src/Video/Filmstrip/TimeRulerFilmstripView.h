#pragma once

// The filmstrip along the time ruler: it follows the window's time-line range.
// Threads and ownership: as VideoFilmstripView.

#include "Video/Filmstrip/VideoFilmstripView.h"

class TimeRulerFilmstripView : public VideoFilmstripView {
public:
    static constexpr int kWindowKind = 26;
    using VideoFilmstripView::VideoFilmstripView;

    bool timeAxis(TimeAxisMapping& mapping, double& low, double& high) override;
    // The context menu of the strip along the time ruler.
    int windowKind() const override { return kWindowKind; }
};
