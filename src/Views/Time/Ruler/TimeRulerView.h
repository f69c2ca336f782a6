#pragma once

// The long-term waveform of one lane: the overview strip that shows a long stretch of the document,
// the selection, the note sliders and a box marking the stretch the spectrogram shows (in the
// spectrum-only display a handle at the playback cursor). The box is dragged, resized and swiped
// through the input states; a swipe moves it and with it the spectrogram's range.
// Threads: main thread, except the per-frame box placement and the notes, which run in the render
// thread's synchronisation step while the main thread is blocked.
// Ownership: as WaveViewBase; registered with the session as a time ruler listener and with the
// engine as a marker listener (notified on the main thread) for its lifetime.

#include "Analysis/Updates/TimeRulerListener.h"
#include "Core/Frames/FrameRange.h"
#include "Engine/Facade/FileMarkerListener.h"
#include "Views/Time/WaveView/WaveViewBase.h"

class TimeRulerView : public WaveViewBase, public TimeRulerListener, public FileMarkerListener {
    Q_OBJECT

public:
    static WaveViewColourIds colourIds();

    // The auto-scroll state shared by the ruler's drag states.
    struct Scroll {
        bool scrolling = false;
        bool towardsEnd = false;
        int edgeDistance = 0;
    };

    TimeRulerView(WaveViewSession* session, MultiRhiWindow* pane, int id);
    ~TimeRulerView() override;

    // GestureView: a two-finger swipe moves the box.
    void gesturePanBy(int dx, int dy) override;
    void gesturePanFinished() override;
    void gesturePinchActions(int& horizontalAction, int& verticalAction) override;

    // RangedViewBase
    void beginDragSelect(QPoint p, int mode) override;
    AxisMapping frameMapping() override;

    // WaveViewBase
    void createStates(GuiControllerQt& controller) override;
    void updateSize() override;
    void updateOverlayPositions(bool force, const AxisMapping* mapping) override;
    void customUIChanged() override;
    // The time ruler always marks the spectrogram's range.
    bool showsSpectrogramRange() override { return true; }
    // The main window's context menu of the time ruler.
    int contextMenuId() override { return 17; }
    AxisMapping sourceMapping() const override;
    // The note sliders on the timeline, each as a bar at its fundamental and one at its highest
    // overtone, on the window's first frequency axis laid over the view's height.
    void drawNotes(std::vector<WaveNoteBar>& notes) override;

    // TimeRulerListener
    void timeRulerChanged() override;
    void timeRulerRedrawn() override { update(); }

    // FileMarkerListener: each has the window re-read the time ruler.
    void fileMarkersChanged() override;
    void fileMarkerChanged(const FileMarkerChange& change) override;
    void fileMarkerSelectionChanged() override;
    void hoverCursorMoved(double seconds) override;

    Scroll& scroll() { return m_scroll; }
    int boxWidth() const { return m_boxWidth; }
    int boxStickyOffset() const { return m_boxStickyOffset; }
    int boxHandleLeft() const { return m_boxHandleLeft; }
    int boxHandleRight() const { return m_boxHandleRight; }
    bool panActive() const { return m_panActive; }

protected:
    WaveViewInput& sizeModel() override;

private:
    int m_boxHandleLeft = 0;
    int m_boxHandleRight = 0;
    int m_boxWidth = 0;
    int m_boxStickyOffset = 0;
    FrameRange m_lastBoxFrames;
    bool m_panActive = false;
    double m_panStartFrame = 0.0;
    Scroll m_scroll;
};
