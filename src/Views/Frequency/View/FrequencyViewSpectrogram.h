#pragma once

// The frequency view that shows the spectrogram (analyzer pane, frequency axis 0): it takes the
// frame range its painter shows, repaints when the spectrogram update thread reports new columns,
// mirrors the cursor time of other views as its time line, keeps
// the hit targets of the file markers it draws and answers the pane's trackpad questions.
// Threads: main thread; the marker targets are written by the painter on the render thread under
// the render lock.

#include "Analysis/Updates/FreqViewRangeListener.h"
#include "Analysis/Updates/FreqViewRangeThreadListener.h"
#include "Views/Frequency/View/FrequencyView.h"

#include <vector>

class FrequencyViewSpectrogram : public FrequencyView,
                                 public FreqViewRangeThreadListener,
                                 public FreqViewRangeListener {
    Q_OBJECT

public:
    struct MarkerTarget {
        int id;
        int x;
        int y;
    };

    // Joins the engine's marker listeners and registers with the window's analysis manager, when
    // there is one; the destructor unregisters before the view's other parts go.
    FrequencyViewSpectrogram(FrequencyViewSession* session, MultiRhiWindow* pane, int id);
    ~FrequencyViewSpectrogram() override;

    // The spectrogram shows the rulers of frequency axis 0.
    bool isSpectrogramView() const override { return true; }
    int rulerAxisIndex() override { return 0; }

    // GestureView: pans lock to one axis; actions 1 zoom time, 2 zoom frequency, 9 scroll time,
    // 10 scroll frequency.
    int gesturePanMode() override { return 1; }
    void gesturePanBy(int dx, int dy) override;
    void gesturePinchActions(int& horizontalAction, int& verticalAction) override;
    void gesturePanActions(int& first, int& second, bool axisHorizontal) override;

    // From the painter on the render thread, every frame.
    void setFrameRangeShown(const FrameRange& frames) override;
    // The frame range shown (main thread): rebuilds the time mapping, tells the window's range
    // listeners and repaints.
    void frameRangeShown(const FrameRange& frames);
    using FrequencyViewRenderer::frameRangeShown;
    // The cursor of another view at frame and time (a negative time hides the mirrored line).
    void cursorTimeChanged(int32_t frame, double time);

    // FreqViewRangeThreadListener and FreqViewRangeListener. The columns reported are drawn with the
    // next frame, whose painter reports the range shown. The range notification is a no-op: the
    // range told to the range listeners is the one this view reported.
    void spectrogramColumnsUpdated(const FrameRange&) override { update(); }
    void freqViewRangeChanged(const FrameRange&, const TimeRange&) override { }
    void hoverCursorMoved(int32_t frame, double seconds) override { cursorTimeChanged(frame, seconds); }

    void clearMarkerTargets() override { m_markers.clear(); }
    void addMarkerTarget(int markerId, QPoint p) override { m_markers.push_back({ markerId, p.x(), p.y() }); }
    int markerAt(QPoint p, int tolerance) override;

private:
    std::vector<MarkerTarget> m_markers;
    FrameRange m_lastRange { -1, -1 };
};
