#pragma once

// The base of the two views that draw one lane's sound as a waveform along time: the wave view and
// the time ruler. It links the lane to its models, maps time to pixels, keeps the amplitude axis
// (linear or decibel), the hover readout (time and level for the status bar, mirrored by the other
// views), the wheel zoom and trackpad pan, the context menu and the lane header controls, and
// hands what it shows to its painter once per frame.
//
// Threads: main thread, except initialize and synchronizeRenderThread (and what they call), which
// run on the render thread while the main thread is blocked by the render lock; the header flag is
// atomic because the painter reads it there.
// Ownership: the pane owns the view; the view owns its painter and its input object; the session
// and the models are not owned and outlive the view.

#include "Core/Listeners/CustomUIListener.h"
#include "Views/Frequency/Atlas/StatusbarSource.h"
#include "Analysis/Display/LinLogConverter.h"
#include "Settings/Options/AmplitudeChangeListener.h"
#include "Views/Frequency/Ranged/RangedViewBase.h"
#include "Views/Frequency/Request/AxisMapping.h"
#include "Views/Time/Lanes/LaneHeaderLayout.h"
#include "Views/Time/Lanes/LaneNames.h"
#include "Views/Time/Painters/WaveDecibelMapping.h"
#include "Views/Time/Painters/WaveViewPainter.h"

#include <QString>

#include <atomic>
#include <cstdint>
#include <vector>

class GuiControllerQt;
class QContextMenuEvent;
class WaveViewInput;
class WaveViewInputHandler;
class WaveViewModelOutput;
class WaveViewSession;
struct HoverCursorInfo;

// The ColorTable ids a wave view kind draws with.
struct WaveViewColourIds {
    int rms = 0;
    int minMax = 0;
    int centreLine = 0;
    int oscillogram = 0;
    int background = 0;
};

class WaveViewBase : public RangedViewBase,
                     public Options::AmplitudeChangeListener,
                     public StatusbarSource,
                     public CustomUIListener {
    Q_OBJECT

public:
    // View ids of the lanes: the time ruler 6, 57, 58, 59; the wave view 52 to 55.
    static int laneOfId(int id);
    // The lane on which the last lane context menu of any wave view was opened; -1 when none (the
    // menu of a lane header's options button belongs to no lane).
    static int contextMenuLane();
    static constexpr int kHeaderTimerMs = 1000;

    WaveViewBase(WaveViewSession* session, MultiRhiWindow* pane, int id, WaveViewModelOutput* laneOutput,
        const WaveViewColourIds& colours);
    ~WaveViewBase() override;

    // RhiChildWindow
    bool backgroundColour(quint32& argb) override;
    void initialize(RhiRenderContext& ctx) override;
    void synchronizeRenderThread(RhiRenderContext& ctx) override;
    RhiChildWindowInput* createInput() override;
    void onResize(int width, int height) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    // GestureView
    int gesturePanMode() override { return isTimeAxisHorizontal() ? 2 : 3; }
    void gesturePanBy(int dx, int dy) override;
    void gesturePinchActions(int& horizontalAction, int& verticalAction) override;
    int gesturePinchAxis() override { return isTimeAxisHorizontal() ? 1 : 2; }
    void gesturePanActions(int& first, int& second, bool axisHorizontal) override;

    // RangedViewBase
    void clearAnalysisCursor() override;
    void setAnalysisCursorPixel(int x) override;
    void setHoverPosition(QPoint p, bool moveAnalysisCursor, bool withY, bool notify) override;
    void resetHoverReadout(bool notify) override;

    // Added operations.
    virtual void createStates(GuiControllerQt& controller) = 0;
    HoverCursorInfo* hoverCursorInfo() override;
    void fillHoverCursorInfo(HoverCursorInfo& info) override;
    virtual void updateSize();
    virtual void updateOverlayPositions(bool force, const AxisMapping* mapping);
    void customUIChanged() override;
    virtual void applyAmplitudeSettings();
    virtual bool isShownByLayout() { return true; }
    virtual bool showsSpectrogramRange() = 0;
    virtual int contextMenuId() { return 16; }
    // Pixels of this view to frames of the document (the mapping source).
    virtual AxisMapping sourceMapping() const = 0;
    // The note sliders this view shows (render thread's synchronisation step): none here; the
    // time ruler draws the document's.
    virtual void drawNotes(std::vector<WaveNoteBar>& notes) { (void)notes; }

    // Options::AmplitudeChangeListener
    void amplitudeChanged() override { applyAmplitudeSettings(); }

    // The hover readout at column x (row y): returns the column used, which with searchPeak may be
    // the loudest one within five columns.
    int computeHoverReadout(int x, bool withValue, int y, bool searchPeak);
    // Pixels left of the waveform's first column: room for the lane headers when the lane's output
    // was computed with them (never for the time ruler, whose request keeps no margin).
    int columnInset() const;
    // Zooms the time axis around x; false when x lies left of the lane or beyond the view.
    bool wheelZoomAt(int modifiers, int delta, int x);

    // Lane header controls.
    LaneRole laneRole(int lane) const;
    QString laneName(int lane) const;
    LaneHeaderLayout laneHeaderLayout() const;
    int maxLaneNameWidth() const;
    LaneHeaderButton hitTestHeader(QPoint p) const;
    bool onHeaderHover(QPoint p);
    bool showHeaderControls();
    bool hideHeaderControls();
    bool clearHoveredHeaderButton();
    void headerButtonClicked(int button);
    bool takeHeaderClick();
    void onHeaderTimer();
    int trackOfLane() const;
    bool isLaneListened() const;
    bool isLaneListenedAlone() const;
    bool isFirstChannelOfTrack() const;
    bool showsTrackInfo() const;
    bool isChannelOfMultiChannelTrack() const;

    WaveViewSession& waveSession() const { return *m_session; }
    WaveViewPainter& painter() { return m_painter; }
    WaveViewModelOutput* laneOutput() const { return m_laneOutput; }
    void setLaneOutput(WaveViewModelOutput* output) { m_laneOutput = output; }
    int laneIndex() const { return m_laneIndex; }
    int leftInset() const { return m_leftInset; }
    int viewWidth() const { return m_viewWidth; }
    int viewHeight() const { return m_viewHeight; }
    int hoverColumn() const { return m_hoverColumn; }
    int hoverRow() const { return m_hoverRow; }
    double hoverTime() const { return m_hoverTime; }
    double hoverLevel() const { return m_hoverLevel; }
    bool useDecibels() const { return m_useDecibels; }
    bool symmetric() const { return m_symmetric; }
    float amplitudeScale() const { return m_amplitudeScale; }
    const LinLogConverter& amplitudeAxis() const { return m_amplitudeAxis; }
    const AxisMapping& timeMapping() const { return m_timeMapping; }
    double spectrogramRangeStart() const { return m_spectrogramRangeStart; }
    double spectrogramRangeEnd() const { return m_spectrogramRangeEnd; }
    int rangeBoxLeft() const { return m_rangeBoxLeft; }
    int rangeBoxRight() const { return m_rangeBoxRight; }
    double rangeStart() const { return m_rangeStart; }
    double rangeEnd() const { return m_rangeEnd; }
    int hoveredHeaderButton() const { return m_hoveredHeaderButton; }
    bool headerControlsVisible() const { return m_headerControlsVisible.load(); }
    bool peakSearchEnabled() const { return m_peakSearchEnabled; }
    bool showLevelReadout() const { return m_showLevelReadout; }

protected:
    // The request whose size follows the view (the wave view's or the time ruler's).
    virtual WaveViewInput& sizeModel();
    // Rows count from the top of the view, the amplitude axis from its bottom.
    int rowOfAxisPixel(double pixel) const;
    double levelOfRow(int row) const;
    WaveViewInputHandler* inputHandler();
    // The other views of this kind in the pane, this one included.
    std::vector<WaveViewBase*> viewsOfSameKind() const;
    bool isTimeRulerKind() const;

    void setRange(double start, double end)
    {
        m_rangeStart = start;
        m_rangeEnd = end;
    }
    void setRangeBox(int left, int right)
    {
        m_rangeBoxLeft = left;
        m_rangeBoxRight = right;
    }
    void setHoverRow(int row) { m_hoverRow = row; }
    void setPeakSearchEnabled(bool on) { m_peakSearchEnabled = on; }
    void setShowLevelReadout(bool on) { m_showLevelReadout = on; }

private:
    void fillPaintFrame(WavePaintFrame& frame);

    WaveViewSession* m_session;
    int m_laneIndex;
    int m_leftInset = 0;
    WaveViewPainter m_painter;
    quint32 m_backgroundColour = 0xFF000000u;
    WaveViewColourIds m_colourIds;
    bool m_symmetric = true;
    bool m_useDecibels = true;
    double m_dbFloor = -35.0;
    double m_dbRange = 30.0;
    float m_amplitudeScale = 1.0f;
    WaveDecibelMapping m_painterDecibelCoefficients { 0.0f, 0.0f, 0.0f, 0.0f };
    bool m_peakSearchEnabled = true;
    AxisMapping m_timeMapping;
    LinLogConverter m_amplitudeAxis { 1.0 };
    int m_viewWidth = 0;
    int m_viewHeight = 0;
    int m_hoverColumn = -1;
    double m_hoverTime = 0.0;
    bool m_showLevelReadout = true;
    int m_hoverRow = -1;
    double m_hoverLevel = 0.0;
    double m_spectrogramRangeStart = -1.0;
    double m_spectrogramRangeEnd = -1.0;
    int m_rangeBoxLeft = -1;
    int m_rangeBoxRight = -1;
    double m_rangeStart = 0.0;
    double m_rangeEnd = 0.0;
    WaveViewModelOutput* m_laneOutput;
    int m_hoveredHeaderButton = 0;
    bool m_headerClickConsumed = false;
    std::atomic<bool> m_headerControlsVisible { false };
};
