#pragma once

#include "Views/Time/Scales/TimeScaleSession.h"

class WaveViewModelOutput;
class WindowViewSession;

// The time scales' side of one document window: the hover, cursor and context menu of the
// window's scale session, the window's request record, time line and zoom, the wave view's and
// time ruler's columns from its wave session, and the window's time-line event manager, whose
// listeners the scales are (the scale beside the spectrogram also reads the published range on
// each paint, and the window session repaints it).
// Threads: main thread (and the render thread's synchronisation step while the main thread is
// blocked). Owned by its window session.
class WindowTimeScaleSession : public TimeScaleSession {
public:
    explicit WindowTimeScaleSession(WindowViewSession& window);

    // ScaleSession: the window's scale session.
    void addUICursorListener(UICursorListener* listener) override;
    void removeUICursorListener(UICursorListener* listener) override;
    bool hasViewListener() const override;
    void broadcastUICursor(UICursorListener* sender, int flags, int row, double value, double level) override;
    int laneCount() const override;
    // The time scales carry no rulers.
    RulerData* amplitudeRulers() override { return nullptr; }
    void rulerDragStarted(bool) override { }
    void amplitudeRulerDragEnded() override { }
    void setContextRuler(RulerData::Ruler*) override { }
    bool popupContextMenu(int menuId, QPoint position, QObject* source, bool onRuler) override;
    HoverCursorInfo* hoverReadout() override;
    void statusbarChanged(QObject* source) override;
    void refreshWindows() override;
    void setPointerShape(int shape) override;

    // TimeScaleSession
    const FrameNumberFormatter* frameNumberFormatter() override;
    TimeRulerEventManager* eventManager() override;
    FrameRange laneSelection() override;
    double laneSecondsPerFrame() override;
    FreqViewRequestRecord& freqViewInput() override;
    void fitFreqViewFrameRange(const FrameRange& frames) override;
    void freezeFreqViewRange() override;
    void endFreqViewRangeDrag() override;
    FrameRange publishedFreqViewRange() override;
    void setAnalysisCursorFrame(int32_t frame) override;
    void clearAnalysisCursor() override;
    void setHoverFrame(int32_t frame) override;
    bool synchronizesReticule() override;
    void scrollTime(int pixels) override;
    void zoomTime(int delta, int pixel, bool wheelFlag, double seconds) override;
    void updateViews() override;
    FrameRange waveColumns() override;
    int32_t waveFramesPerColumn() override;
    int32_t waveColumnCount() override;
    void setWaveViewSize(int width, int height) override;
    FrameRange rulerColumns() override;
    int32_t rulerFramesPerColumn() override;
    int32_t rulerColumnCount() override;
    FrameRange rulerViewRange() override;
    void setRulerViewRange(const FrameRange& frames) override;
    double rulerSecondsPerFrame() override;

private:
    const WaveViewModelOutput* rulerOutput() const;

    WindowViewSession& m_window;
};
