#pragma once

#include "Analysis/Updates/TimeRulerState.h"
#include "App/Views/Session/GraphWindowLaneHeaders.h"
#include "App/Views/Session/StoreWaveSummary.h"
#include "Markers/Timeline/LaneModelSource.h"
#include "Markers/Timeline/LaneViewModels.h"
#include "Markers/Timeline/RulerWaveInput.h"
#include "Views/Frequency/Atlas/HoverCursorInfo.h"
#include "Views/Time/WaveSummary/WaveViewData.h"
#include "Views/Time/WaveView/WaveViewModelInput.h"
#include "Views/Time/WaveView/WaveViewModelOutput.h"
#include "Views/Time/WaveView/WaveViewSession.h"

#include <memory>
#include <vector>

class WindowViewSession;

// The wave views' and the time ruler's side of one document window: the wave summary of the
// document's primary store (the document's own, shared by its windows, or one of the window's
// when the document keeps none; sized by the store's channel count before it starts) and the
// document's summary of its second track, the window's wave request and outputs (one per lane
// while there are several, each over its track's summary), the time ruler's request (over
// the whole document until the user or the spectrogram's box moves it, and again whenever the
// document's length changes) and its lane view models over the lanes of the document. The
// window's time-line event manager computes the outputs and tells the listeners of range changes
// (they register with it through this session); the time line and the engine operations are the
// window session's.
// Threads: main thread; the views read models and queries from the render thread's
// synchronisation step while the main thread is blocked. Owned by its window session.
class WindowWaveSession : public WaveViewSession, private TimeRulerState, private LaneModelSource {
public:
    explicit WindowWaveSession(WindowViewSession& window);
    ~WindowWaveSession() override;
    WindowWaveSession(const WindowWaveSession&) = delete;
    WindowWaveSession& operator=(const WindowWaveSession&) = delete;

    WaveViewData& summary() { return *m_summary; }
    // The time ruler's lane outputs.
    LaneViewModels& laneViewModels() { return m_laneModels; }
    // Before the event manager's update: the summary and the lanes follow the document when the
    // frames shown or its length changed, or when forced (the audio changed), and then every output
    // is computed anew. The wave view shows the window's visible frames; the time ruler the whole
    // document again when its length changed.
    void prepare(bool force);
    // The selection in pixel columns of the wave view, from its left edge (right of the lane
    // header's margin while one shows): the wave view model's frame range is set to the selection
    // at its frames per column first. False while nothing is selected or the wave view has no
    // columns.
    bool selectionColumns(double& start, double& end);

    // RangedViewSession: the window session's.
    FileSession* fileSession() override;
    FreqViewRequestRecord& freqViewModelInput() override;
    FrameRange selection() const override;
    bool playbackCursorHidden() const override;
    int32_t laneCursorFrame() const override;
    int32_t playbackCursorFrame() const override;
    AxisMapping waveFrameMapping() const override { return m_output.pixelMapping(); }
    void broadcastUICursor(
        const UICursorListener* sender, int flags, double value, int row, double level) override;
    bool lockSelection() const override;
    int minSelectionSizePx() const override;
    void setFollowState(int state) override;
    void setCursorSource(int source) override;
    void setCursorPosition(int32_t frame, bool reset, bool restart, bool notify) override;
    void notifyCursorMoved(int how) override;
    void setSelection(const FrameRange& range, int edgeCode, int32_t margin, bool notify) override;
    void scrollTime(int pixels) override;
    bool stateAllowsSeek() const override;
    void moveCursorWhilePlaying(int32_t a, int32_t b, int32_t frame, bool reset) override;
    void clampPasteRange() override;
    void updateViews() override;
    void clearAnalysisCursor() override;
    void setAnalysisCursorFrame(int32_t frame) override;

    // WaveViewSession
    WaveViewModelInput& waveViewModelInput() override { return m_input; }
    WaveViewModelOutput& waveViewModelOutput() override { return m_output; }
    WaveViewModelOutput* laneOutputModel(int lane) override;
    WaveViewModelOutput* timeRulerOutputModel(int lane) override;
    ::TimeRulerState& timeRulerState() override { return *this; }
    // The mapping the ruler's first lane was last drawn with (frames to pixels).
    AxisMapping timeRulerFrameMapping() const override;
    FrameRange timeRulerViewRange() const override { return m_ruler.frameRange(); }
    void setTimeRulerViewRange(const FrameRange& range) override;
    FrameRange spectrogramFrames() const override;
    int32_t selectionAnchor() const override;
    double secondsPerFrame() const override;
    const NoteSliderLines* noteSliderLines() const override;
    LinLogConverter noteFrequencyAxis() const override;
    bool showsSpectrogram() const override;
    bool synchronizesReticule() const override;
    int followState() const override;
    // The spectrogram's range may always be set by hand.
    bool freqViewRangeAdjustable() const override { return true; }
    int laneCount() const override;
    int trackCount() const override;
    uint32_t visibleTrackBits() const override;
    void setVisibleTrackBits(uint32_t bits) override;
    int trackOfLane(int lane) const override;
    int channelOfLane(int lane) const override;
    Track track(int index) const override;
    bool hasVideo() const override;
    uint32_t laneBits() const override;
    void setLaneListening(int lane, bool alone) override;
    int laneNameWidth(const QString& name) const override;
    double devicePixelRatio() const override;
    bool hasViewListener() const override;
    HoverCursorInfo& hoverCursorInfo() override { return m_hoverInfo; }
    QString formatHoverTime(double seconds) const override;
    void refreshStatusBar(WaveViewBase* view) override;
    void addUICursorListener(UICursorListener* listener) override;
    void removeUICursorListener(UICursorListener* listener) override;
    void addFileMarkerListener(FileMarkerListener* listener) override;
    void removeFileMarkerListener(FileMarkerListener* listener) override;
    void addWaveViewRangeListener(WaveViewRangeListener* listener) override;
    void removeWaveViewRangeListener(WaveViewRangeListener* listener) override;
    void addTimeRulerListener(TimeRulerListener* listener) override;
    void removeTimeRulerListener(TimeRulerListener* listener) override;
    // how 1: the ruler's overview is computed anew (its markers changed).
    void onTimeRulerChanged(int how) override;
    void setHoverFrame(int32_t frame) override;
    void zoomTime(int delta, int x, bool control, double seconds) override;
    void zoomTimeByWheel(int delta) override;
    void requestEngineUpdate(int level) override;
    void notifyCustomUIChanged() override;
    // The box is the spectrogram's range: setting it shows those frames in the spectrogram.
    FrameRange freqViewMarkerRange() const override;
    void setFreqViewMarkerRange(const FrameRange& range) override;
    void setFreqViewMarkerRect(const QRect& rect) override { m_markerRect = rect; }
    QRect freqViewMarkerRect() const override { return m_markerRect; }
    void setFreqViewMarkerDragged(bool dragged) override { m_markerDragged = dragged; }
    void freezeFreqViewRange() override;
    // The ruler's own range follows the box (TimeRulerMarkers::followingRange).
    void followFreqViewMarker() override;
    void freqViewRangeChanged(const FrameRange& range, int how, int during) override;
    void endFreqViewRangeDrag() override;
    bool popupContextMenu(int menuId, QPoint position, WaveViewBase* view) override;
    void setContextMenuLane(int lane) override { m_contextLane = lane; }
    // The main window.
    QWidget* toolTipWidget() const override;
    // The shape of the graph window's pointer.
    void setPointerShape(int shape) override;
    // The graph window, while there is one.
    LaneHeaderTarget* laneHeaderTarget() override;

private:
    // TimeRulerState
    WaveViewInput& rulerWaveInput() override { return m_ruler; }
    FrameRange viewRange() const override { return m_shownFrames; }
    void setRulerGeometry(const WaveDisplayGeometry& geometry) override { m_ruler.setGeometry(geometry); }
    void selectionChangeRanges(FrameRange& first, FrameRange& second) const override;
    bool linksWaveToFreqView() const override;
    bool playbackCursorFlag() const override;
    bool isMarkerDragged() const override { return m_markerDragged; }
    void commitDrawnState(const FrameRange& range, int32_t columns, bool) override
    {
        m_ruler.commit(range, columns);
    }

    // LaneModelSource (laneCount is the views'): the lanes of the document, each a wave output
    // over the summary.
    std::unique_ptr<LaneWaveModel> createModel() override;

    // The summary is built anew when it no longer matches the store's length or channels.
    void matchSummaryToStore();
    void rebuildLaneOutputs();
    // The summary of the lane's track: the document's second-track summary for the second
    // track's lanes, else the primary store's.
    WaveViewData* summaryOfLane(int lane);
    // The time ruler's output of a lane (lane < m_laneCount).
    WaveViewModelOutput* rulerLaneOutput(int lane) const;

    WindowViewSession& m_window;
    std::unique_ptr<StoreWaveSummary> m_ownSummary;
    WaveViewData* m_summary;
    WaveViewModelInput m_input;
    WaveViewModelOutput m_output;
    RulerWaveInput m_ruler;
    std::vector<std::unique_ptr<WaveViewModelOutput>> m_laneOutputs;
    LaneViewModels m_laneModels;
    // The lanes in use; the output vectors may hold more.
    int m_laneCount = 0;
    HoverCursorInfo m_hoverInfo;
    GraphWindowLaneHeaders m_laneHeaders;
    QRect m_markerRect;
    bool m_markerDragged = false;
    int m_contextLane = -1;
    FrameRange m_shownFrames { -1, -1 };
    int32_t m_shownLength = -1;
};
