#pragma once

// The short-term waveform of one lane: draws the lane's samples over the wave view's range,
// follows that range as the window scrolls and zooms, shows the level under the mouse and mirrors
// the level another lane points at.
// Threads: main thread, except what WaveViewBase runs on the render thread.
// Ownership: as WaveViewBase; registered with the session as a range and hover listener for its
// lifetime.

#include "Analysis/Updates/WaveViewRangeListener.h"
#include "Session/Views/UICursorListener.h"
#include "Views/Time/WaveView/WaveViewBase.h"

class WaveView : public WaveViewBase, public WaveViewRangeListener, public UICursorListener {
    Q_OBJECT

public:
    static constexpr int kFirstId = 52;
    static WaveViewColourIds colourIds();

    WaveView(WaveViewSession* session, MultiRhiWindow* pane, int id);
    ~WaveView() override;

    // RangedViewBase
    void beginDragSelect(QPoint p, int mode) override;
    void clearHover() override;
    void broadcastHover() override;
    // The wave view's own pixels to frames (its request's mapping).
    AxisMapping frameMapping() override { return sourceMapping(); }

    // WaveViewBase
    void createStates(GuiControllerQt& controller) override;
    void customUIChanged() override;
    bool isShownByLayout() override;
    bool showsSpectrogramRange() override;
    AxisMapping sourceMapping() const override;

    // WaveViewRangeListener
    void waveViewRangeChanged(const WaveViewRange& range) override;
    void waveViewCursorChanged() override { update(); }
    void hoverCursorMoved(int32_t frame, double seconds) override;

    // UICursorListener: flags, row, value, level.
    void uiCursorChanged(int flags, double value, int row, double level) override;
};
