#pragma once

// The view container of one document window. It makes and deletes the window's analysis views
// (RHI child windows of one MultiRhiWindow pane) as the window layout asks, places them in the
// rectangles of its WindowLayoutManager, turns drags on pane borders into new ratios of
// Options::WindowLayout and hands other mouse input to the view under the pointer.
//
// Coordinates: the session's view rectangle, the layout manager's items, the child windows'
// geometry and the positions of the events that reach handlePaneEvent are all in the host
// widget's coordinates.
// Threads: main thread only. The destructor bumps the engine's update generation under its render
// mutex, so that the render thread drops a frame prepared with this window's drawables.
// Ownership: the host widget is the QObject parent; the container owns its pane (which deletes
// the views still in it), its frequency views and its layout states; the session belongs to the
// engine, the views of the slots to the pane.

#include "Core/Listeners/CustomUIListener.h"
#include "Rhi/Panes/MultiRhiWindow.h"
#include "Rhi/Panes/RhiPaneSession.h"
#include "Session/Views/MainView.h"
#include "Settings/Options/OutputZoomListener.h"
#include "Views/Graph/Container/KGViewBase.h"
#include "Views/Graph/Container/RedrawPacer.h"
#include "Views/Frequency/Input/GuiControllerQt.h"
#include "Views/Time/Layout/WindowLayoutManager.h"

#include <QElapsedTimer>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QTimer>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class AppEngine;
class FileSession;
class QAction;
class QWidget;
class RhiChildWindow;
class SessionHandle;
namespace Options {
class WindowLayout;
}

// An empty base that marks the layout part of the container.
class KGViewLayoutBase { };

class TrevalonGraphView : public QObject,
                          public Options::OutputZoomListener,
                          public MainView,
                          public CustomUIListener,
                          public KGViewBase,
                          public KGViewLayoutBase,
                          public MultiRhiWindow::MultiOpenGLParentView {
    Q_OBJECT

public:
    static constexpr int itemCount = 95;
    // Milliseconds between two redraws of the pitch track while its workers report, at the least.
    static constexpr int kPitchRedrawIntervalMs = 250;

    // Layout items of the views.
    enum Item : int {
        FrequencyScaleItem = 0,
        SecondFrequencyScaleItem = 1,
        PrimaryFrequencyItem = 2,
        SecondaryFrequencyItem = 3,
        KeyboardItem = 4,
        AmbitusItem = 5,
        TimeRulerItem = 6,
        FreqViewTimeScaleItem = 7,
        IntensityScaleItem = 8,
        VideoItem = 12,
        Filler16Item = 16,
        TimeRulerAmplitudeScaleItem = 23,
        Filler24Item = 24,
        Filler33Item = 33,
        TimeRulerTimeScaleItem = 34,
        Filler37Item = 37,
        SpectrumKeyboardItem = 41,
        SpectrumAmbitusItem = 42,
        WaveAmplitudeScaleItem = 48,
        WaveViewItem = 52,
        WaveTimeScaleItem = 56,
        LaneTimeRulerItem = 57,
        LaneTimeRulerAmplitudeScaleItem = 60,
        ColorLegendItem = 89,
        Filler92Item = 92,
        WaveFilmstripItem = 93,
        TimeRulerFilmstripItem = 94,
    };
    static constexpr int laneWaveAmplitudeScaleItem(int row) { return WaveAmplitudeScaleItem + row; }
    static constexpr int laneWaveViewItem(int row) { return WaveViewItem + row; }
    static constexpr int laneTimeRulerItem(int row) { return LaneTimeRulerItem + row - 1; }
    static constexpr int laneTimeRulerAmplitudeScaleItem(int row)
    {
        return LaneTimeRulerAmplitudeScaleItem + row - 1;
    }

    // host becomes the parent; share null opens a new empty document, else a further window on
    // share's document. The engine makes the window's session and activates it.
    TrevalonGraphView(QWidget* host, FileSession* share);
    // The window of a session the engine already made (the main window makes its documents' sessions
    // first).
    TrevalonGraphView(QWidget* host, SessionHandle& session);
    ~TrevalonGraphView() override;

    FileSession* session() const { return m_session; }
    WindowLayoutManager& layoutManager() { return m_layout; }
    const WindowLayoutManager& layoutManager() const { return m_layout; }
    GuiControllerQt& inputController() { return m_controller; }
    // The number of the current layout state: 0 waiting, 1 dragging a border, 2 forwarding to a
    // child window.
    int layoutStateNumber() const;
    // The view of a layout item (the frequency views for items 2 and 3); null when none exists.
    RhiChildWindow* view(int item) const;
    bool primaryIsSpectrum() const { return m_primaryIsSpectrum; }
    // The session's view rectangle, in the graph window's device pixels as the tiling lays the
    // panes out; empty without one.
    QRect viewRect() const;
    // Where the window shows its time ruler: 0 as the options say (the document layer keeps no
    // placement of its own).
    int timeRulerPlacement() const { return 0; }

    // MainView: document notifications. The title and the Save actions are the main window's.
    void onModifiedStateChanged() override { updateMainWindowTitle(); }
    void refreshTitle() override { updateMainWindowTitle(); }
    void requestRedraw() override { requestRepaint(); }
    // The views recompute through the window session; the window draws them again.
    void onDataChanged() override { requestRepaint(); }
    // Any thread: off the main thread the layout pass is queued to it.
    void onVideoGeometryChanged() override;
    // The window's video view learns that its document is the active one; the video player binds it.
    void onWindowActivated() override;
    bool saveOrCancel() override { return !queryClose(); }

    // MainView: window operations.
    RhiChildWindow* childWindowAt(QPoint point) override;
    void invalidateLayout() override;
    bool updateLayout(bool force) override;
    int sidePanelWidth(bool onlyWhenVertical) override;
    bool selectedViewsRect(uint32_t visibility, QRect& out, bool show) override;
    bool solveWindowSizeForSelectedViews(uint32_t visibility, int wantedWidth, int wantedHeight,
        int outerWidth, int outerHeight, int& outWidth, int& outHeight) override;
    void activateInMainWindow() override;
    bool requestClose() override;
    void requestRepaint() override;
    MultiRhiWindow* multiWindow() override { return m_multiWindow; }
    void updateMainWindowTitle() override;
    bool getFlag() override { return m_flag; }
    void setCurrentFrequencyView(RhiChildWindow* view) override { m_currentFrequencyView = view; }
    RhiChildWindow* currentFrequencyView() const { return m_currentFrequencyView; }
    void refreshFrequencyViews() override;
    void repaintFrequencyViews() override;
    void repaintFrequencyViewsAgain() override { repaintFrequencyViews(); }
    void updateFrequencyViewScales() override;
    void updateFrequencyViewFilters() override;
    void onDocumentModified() override;
    void updateAllViewsForCustomUI() override;
    VideoViewBase* videoView() override;
    bool saveChangesCancelled() override;
    void startFrequencyViewInput() override;

    // Options::OutputZoomListener.
    void colorMapRangeChanged() override { applyColorMapRange(); }
    void normalizedSpectrumRangeChanged() override { applyColorMapRange(); }

    // CustomUIListener: the filter drawing metrics follow the interface scale.
    void customUIChanged() override;

    // The main window's history commands and the state of its undo and redo list menus.
    void undoOnce();
    void OnUpdateUndoListMenu(QAction* action);
    void redoOnce();
    void OnUpdateRedoListMenu(QAction* action);

    // MultiRhiWindow::MultiOpenGLParentView.
    bool handlePaneEvent(QEvent* event) override;
    // The wave view's part of the layout, as the last layout pass united it.
    QRect overlayRect() const override { return m_overlayRect; }
    QRect currentViewOuterRect() const override;
    QRect paneRectPx(int index) const override;

    // The container's rectangle in window device pixels.
    QRect containerRect() const;
    // Gives the forwarding state its target without switching to it.
    void deferToChildWindow(RhiChildWindow* child) override;
    // The outer rectangle of the spectrum view; (0, 0, -1, -1) without one.
    QRect spectrumViewRect() const;

    // Watches the graph window (from the first layout pass): a mouse press, while no modal
    // widget or popup is open, makes the document under the pointer the active one; the press is
    // never consumed.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // A change of the interface language (which reaches the container through its host widget)
    // lays the views out again: the scales' titles need other room.
    bool event(QEvent* event) override;
    RhiChildWindow* floatingVideoViewAt(QPoint point) const;
    bool videoFloats() const { return m_videoFloats; }
    QPoint windowOrigin(int item) const;
    // False when the window must stay open.
    bool queryClose();
    bool isModified() const;
    void deleteAllViews();

    // Saves the document without a dialog or a question, for the main window's session interface:
    // in its own audio file (one of the writable audio formats), or in the project it already is.
    // False when a dialog would be needed or the save failed (logged); true when saved or when
    // nothing needed saving.
    bool saveSilently();
    // The suffixes a document's audio may be saved in ("mp3", "wav", "flac", "ogg", "oga"), in any
    // case.
    static bool isWritableAudioSuffix(const QString& suffix);

    // Runs the pane layout for the view rectangle into a manager with a record; returns the
    // effective visibility word.
    uint32_t layoutPanes(Options::WindowLayout& record, WindowLayoutManager& manager, const QRect& rect);
    uint32_t layoutPanes(Options::WindowLayout& record, WindowLayoutManager& manager);
    // windowVisibility of the record without the guide columns the window does not show.
    uint32_t effectiveVisibility(const Options::WindowLayout& record) const;

    // The resize band of a border drag, in device-independent pixels; an empty one hides it.
    void showResizeOutline(double x, double y, double width, double height);

    // Search step of the size solver: the value near guess whose layout gives the chosen items the
    // size nearest to target along width (widthFlag) or height.
    using LayoutCallback = std::function<void(WindowLayoutManager&, int width, int height)>;
    int closestLayoutSize(
        const LayoutCallback& layout, bool widthFlag, int target, int guess, int otherDimension);

    // KGViewBase: the window's commands.
    void OnUpdateFileAddAudioTrack(QAction* action) override;
    void OnFileProjectMedia() override;
    void OnUpdateFileProjectMedia(QAction* action) override;
    void OnEditUndo() override;
    void OnUpdateEditUndo(QAction* action) override;
    void OnEditRedo() override;
    void OnUpdateEditRedo(QAction* action) override;
    void OnEditCut() override;
    void OnUpdateEditCut(QAction* action) override;
    void OnEditCopy() override;
    void OnUpdateEditCopy(QAction* action) override;
    void OnEditCropToSelection() override;
    void OnUpdateEditCropToSelection(QAction* action) override;
    void OnEditSelectAll() override;
    void OnUpdateEditSelectAll(QAction* action) override;
    void OnSelectVisibleRange() override;
    void OnToolsClearSelection() override;
    void OnEditDragSelects() override;
    void OnUpdateEditDragSelects(QAction* action) override;
    void OnUpdateEditNormalizeVolume(QAction* action) override;
    void OnEditReplaceWithSilence() override;
    void OnUpdateEditReplaceWithSilence(QAction* action) override;
    void OnEditInsertSilence() override;
    void OnEditFadeIn() override;
    void OnEditFadeOut() override;
    void OnToolsZoomToSelection() override;
    void OnViewZoomOutFully() override;
    void OnViewTimeRuler() override;
    void OnUpdateViewTimeRuler(QAction* action) override;
    void OnViewWaveView() override;
    void OnUpdateViewWaveView(QAction* action) override;
    void OnViewVideo() override;
    void OnUpdateViewVideo(QAction* action) override;
    void OnViewFrequencyScale() override;
    void OnUpdateViewFrequencyScale(QAction* action) override;
    void OnViewIntensityScale() override;
    void OnUpdateViewIntensityScale(QAction* action) override;
    void OnViewFreqViewScale() override;
    void OnUpdateViewFreqViewScale(QAction* action) override;
    void OnViewTimelineTimeScale() override;
    void OnUpdateViewTimelineTimeScale(QAction* action) override;
    void OnFilterAddFilter() override;
    void OnFilterDeleteAll() override;
    void OnFilterEnableAll() override;
    void OnFilterDisableAll() override;
    void OnFilterFilterPlayback() override;
    void OnUpdateFilterFilterPlayback(QAction* action) override;
    void OnFilterApplyFilters() override;
    void OnUpdateFilterApplyFilters(QAction* action) override;
    void OnFilterIsInclusive() override;
    void OnUpdateFilterIsInclusive(QAction* action) override;
    void OnFilterIsExclusive() override;
    void OnUpdateFilterIsExclusive(QAction* action) override;
    void OnFilterShapeRectangles() override;
    void OnUpdateFilterShapeRectangles(QAction* action) override;
    void OnFilterShapeFormants() override;
    void OnUpdateFilterShapeFormants(QAction* action) override;
    void OnFilterShowResponseCurve() override;
    void OnUpdateFilterShowResponseCurve(QAction* action) override;
    void OnFreqScaleDeleteAllRulers() override;
    void OnMarkerAdd() override;
    void OnMarkerAddAndEdit() override;
    void OnMarkerThumbUp() override;
    void OnMarkerThumbDown() override;
    void OnMarkersMerge() override;
    void OnUpdateMarkersMerge(QAction* action) override;
    void OnMarkerDelete() override;
    void OnUpdateMarkerDelete(QAction* action) override;
    void OnMarkersExportMarkers() override;
    void OnToolsStartToneGenerator() override;
    void OnToolsStopToneGenerator() override;
    void OnToolsDeselectAllTones() override;
    void OnSlidersShowSliders() override;
    void OnUpdateSlidersShowSliders(QAction* action) override;
    void OnToolbarFixSlidersOnScreen() override;
    void OnUpdateToolbarFixSlidersOnScreen(QAction* action) override;
    void OnUseTranscribeTool() override;
    void OnUpdateUseTranscribeTool(QAction* action) override;
    void OnInsertNoteSlider() override;
    void OnUpdateInsertNoteSlider(QAction* action) override;
    void OnToolsDeleteNoteSlider() override;
    void OnUpdateToolsDeleteNoteSlider(QAction* action) override;
    void OnToolsSpaceSlidersEvenlyAcrossSelection() override;
    void OnUpdateToolsSpaceSlidersEvenlyAcrossSelection(QAction* action) override;
    void OnSlidersSortAscending() override;
    void OnUpdateSlidersSortAscending(QAction* action) override;
    void OnSlidersUseLowestUndertoneAsFundamental() override;
    void OnUpdateSlidersUseLowestUndertoneAsFundamental(QAction* action) override;
    void OnFileLoadSliderLayout() override;
    void OnFileSaveSliderLayout() override;
    void OnFileImportSlidersFromMidiFile() override;
    void OnFileExportNoteSlidersAsMidi() override;
    void OnToolsRewindToStart() override;
    void OnToolsPlay() override;
    void OnToolsStopAnalyzer() override;
    void OnToolsStartAnalyzer() override;
    void OnToolsForwardToEnd() override;
    void OnToolsLoopSelection() override;
    void OnUpdateToolsLoopSelection(QAction* action) override;
    void OnReplayLastTake() override;
    void OnSnapOptionsSnapToMusicNotes() override;
    void OnUpdateSnapOptionsSnapToMusicNotes(QAction* action) override;
    void OnSnapOptionsSnapToSpectralPeaks() override;
    void OnUpdateSnapOptionsSnapToSpectralPeaks(QAction* action) override;
    void OnToolbarShowNoteName() override;
    void OnUpdateToolbarShowNoteName(QAction* action) override;
    void OnToolbarShowFrequency() override;
    void OnUpdateToolbarShowFrequency(QAction* action) override;
    void OnUseSharpAccidental() override;
    void OnUpdateUseSharpAccidental(QAction* action) override;
    void OnToolbarDrawTransparent() override;
    void OnUpdateToolbarDrawTransparent(QAction* action) override;
    void OnToolbarDrawTempered() override;
    void OnUpdateToolbarDrawTempered(QAction* action) override;
    void OnToolbarSnapToTempered() override;
    void OnUpdateToolbarSnapToTempered(QAction* action) override;
    void OnEditReinsertSilence() override;
    void OnToolsCenterOnReticule() override;
    void OnFileSaveDataPoint() override;
    void OnMarkerInsertRangeMarker() override;
    void OnMarkerEditFileDescription() override;
    void OnToolsRewindPage() override;
    void OnToolsRewind() override;
    void OnToolsForward() override;
    void OnToolsForwardPage() override;
    void OnNormalizeSpectrum() override;
    void OnDisplayAnalyzerOff() override;
    void OnDisplayShowOnlySpectrogram() override;
    void OnDisplayShowOnlySpectrum() override;
    void OnDisplayShowSpectrogramSpectrum() override;
    void OnViewResetWindowLayout() override;
    void OnDisplaySpectrum() override;
    void OnUpdateDisplaySpectrum(QAction* action) override;
    void OnDisplayAverageSpectrum() override;
    void OnUpdateDisplayAverageSpectrum(QAction* action) override;
    void OnDisplayPitchOnSpectrum() override;
    void OnUpdateDisplayPitchOnSpectrum(QAction* action) override;
    void OnFreqScaleNewRuler() override;
    void OnFreqScaleNewFilter() override;
    void OnSpectrumContextNormalizeSpectrum() override;
    void OnUpdateSpectrumContextNormalizeSpectrum(QAction* action) override;
    void OnDisplaySpectrogram() override;
    void OnUpdateDisplaySpectrogram(QAction* action) override;
    void OnDisplayPitchOnSpectrogram() override;
    void OnUpdateDisplayPitchOnSpectrogram(QAction* action) override;
    void OnRepeatAllOctaves() override;
    void OnUpdateRepeatAllOctaves(QAction* action) override;
    void OnDisplayStaffLinesAndClef() override;
    void OnUpdateDisplayStaffLinesAndClef(QAction* action) override;
    void OnVerticalScaleText() override;
    void OnUpdateVerticalScaleText(QAction* action) override;
    void OnNoteSliderContextSetFrequency() override;
    void OnNoteSliderContextSelectTimeRangeOfThisSlider() override;
    void OnUpdateNoteSliderContextSelectTimeRangeOfThisSlider(QAction* action) override;
    void OnNoteSliderContextDeleteThisNoteSlider() override;
    void OnUpdateNoteSliderContextDeleteThisNoteSlider(QAction* action) override;
    void OnNoteSliderContextLockLabelFormat() override;
    void OnUpdateNoteSliderContextLockLabelFormat(QAction* action) override;
    void OnFreqScaleDeleteRuler() override;
    void OnAmplitudeScaleNewRuler() override;
    void OnAmplitudeScaleDeleteRuler() override;
    void OnWaveformSymmetricLinear() override;
    void OnUpdateWaveformSymmetricLinear(QAction* action) override;
    void OnWaveformSymmetricDecibel() override;
    void OnUpdateWaveformSymmetricDecibel(QAction* action) override;
    void OnWaveformSkylineLinear() override;
    void OnUpdateWaveformSkylineLinear(QAction* action) override;
    void OnWaveformSkylineDecibel() override;
    void OnUpdateWaveformSkylineDecibel(QAction* action) override;
    void OnViewHideAmplitudeScale() override;
    void OnShowStereoChannelsSeparately() override;
    void OnUpdateShowStereoChannelsSeparately(QAction* action) override;
    void OnChannelIsAudio() override;
    void OnUpdateChannelIsAudio(QAction* action) override;
    void OnChannelIsEgg() override;
    void OnUpdateChannelIsEgg(QAction* action) override;
    void OnHideThisTrack() override;
    void OnUpdateHideThisTrack(QAction* action) override;
    void OnAlignThisTrack() override;
    void OnUpdateAlignThisTrack(QAction* action) override;
    void OnShowAllHiddenTracks() override;
    void OnUpdateShowAllHiddenTracks(QAction* action) override;
    void OnRemoveSecondaryAudioTrack() override;
    void OnUpdateRemoveSecondaryAudioTrack(QAction* action) override;

    // The analyzer panes: 0 none, 1 spectrum, 2 spectrogram, 3 both.
    void setAnalyzerDisplayMode(unsigned mode);
    void setWaveformStyle(bool symmetric, bool decibel);
    void setShowStereoChannelsSeparately(bool on);

public slots:
    void activate() { activateInMainWindow(); }
    // The window became the current one: its session becomes the engine's active one.
    void changedToView();
    // id 17 undoes, id 18 redoes numActions steps; another id changes nothing.
    void DoUndoRedo(int numActions, int id);
    void DoRedo(int numActions) { DoUndoRedo(numActions, 18); }
    void DoUndo(int numActions) { DoUndoRedo(numActions, 17); }

private:
    // The colour-map range of the options, into the intensity scale and the frequency views.
    void applyColorMapRange();
    // The secondary frequency view when it exists and is placed.
    RhiChildWindow* shownSecondary() const;
    bool hasSelection() const;
    void refreshActions();
    // The document's pitch track: its redraw and the main window's busy indicator.
    void connectPitchCache();
    void onPitchCacheUpdated();
    void onPitchRedrawDue();
    void onPitchUpdateStarted();
    void onPitchUpdateFinished();
    void requestViewLayoutUpdate(const char* reason);
    void toggleVisibility(uint32_t bit, const char* reason);
    void updateVisibility(QAction* action, uint32_t bit);
    // The edit commands' stop of recording and playback before the document changes.
    void stopForEdit();

    // The pane's view of this window for the graph window. Read on the render thread while the
    // main thread waits for the frame's synchronisation.
    class PaneSession : public RhiPaneSession {
    public:
        explicit PaneSession(TrevalonGraphView& owner)
            : m_owner(owner)
        {
        }
        // Where the views were laid out: the container may already have moved or changed its size
        // on the render thread, and the views follow in the layout pass queued on the main thread.
        QRect paneRect() const override { return m_owner.m_laidOutRect; }
        // The window's views answer both; without them nothing is selected and nothing cleared.
        bool selectionColumns(double& start, double& end) override;
        void clearSliderChanges() override;
        // The frequency rulers of the window's document: list 0 those that follow the tone
        // generator's resonances, list 1 those the user placed.
        std::vector<RhiPaneRuler>& rulers(int list) override;
        // The window's frequency axes, as its frequency views lay them out.
        bool rulerAxis(int axisIndex, bool& horizontal, int& lengthPx) override;
        double frequencyToPixel(int axisIndex, double frequency) override;

    private:
        TrevalonGraphView& m_owner;
        std::array<std::vector<RhiPaneRuler>, 2> m_rulers;
    };

    enum class Kind {
        TimeRuler,
        TimeRulerTimeScale,
        AmplitudeScale,
        WaveView,
        WaveTimeScale,
        Ambitus,
        Keyboard,
        FrequencyScale,
        FreqViewTimeScale,
        IntensityScale,
        Video,
        WaveFilmstrip,
        TimeRulerFilmstrip,
        ColorLegend
    };

    // Makes the view of item when on and the item is not empty, else deletes it; places it.
    RhiChildWindow* ensureView(Kind kind, int item, bool on, RhiChildWindow* served = nullptr, int axis = 0);
    void deleteView(int item);
    void placeChildWindow(
        RhiChildWindow* view, int item, const QRect& rect, bool repaint, bool applyScale, bool minimum);
    void updateFrequencyViews(int displayMode);
    void updateFillerPanels(uint32_t visibility, bool hasSecondView);
    void ensureFiller(int item, bool on, const QImage& image);
    void dropTrackDependentViews();
    bool primaryAxisVertical() const;
    QRect itemRect(int item) const { return WindowLayoutManager::toQRect(m_layout.itemAtConst(item).rect); }
    int laneCount() const;
    TrevalonGraphView(QWidget* host, FileSession* session, bool activate);
    static AppEngine* engine();
    Options::WindowLayout* windowLayout() const;
    double devicePixelRatio() const;
    bool videoHasContent() const;

    // Set only while solveWindowSizeForSelectedViews runs.
    std::vector<int32_t>* m_idCollector = nullptr;
    // The window ids of the views the last solve chose.
    std::vector<int32_t> m_chosenIds;
    WindowLayoutManager m_layout { itemCount };
    QWidget* m_host;
    FileSession* m_session = nullptr;
    SessionHandle* m_handle = nullptr;
    PaneSession m_paneSession { *this };
    MultiRhiWindow* m_multiWindow = nullptr;
    RhiChildWindow* m_primary = nullptr;
    RhiChildWindow* m_secondary = nullptr;
    bool m_primaryIsSpectrum = false;
    std::array<QPointer<RhiChildWindow>, itemCount> m_views;
    // Lanes of tracks 0 and 1 and the identity of track 1's store; (-1, -1, none) at start.
    int m_trackLanes0 = -1;
    int m_trackLanes1 = -1;
    const void* m_track1Identity = nullptr;
    GuiControllerQt m_controller { false };
    bool m_flag = false;
    // Between the pitch cache's update start and finish: this window holds one busy scope of the
    // main window.
    bool m_pitchBusy = false;
    // The redraws of the pitch track while its workers report, and the timer of a held one.
    RedrawPacer m_pitchRedraws { std::chrono::milliseconds(kPitchRedrawIntervalMs) };
    QTimer m_pitchRedrawTimer;
    RhiChildWindow* m_currentFrequencyView = nullptr;
    // The container's rectangle (window device pixels) that the views were last laid out in;
    // null while the layout is invalid. Written by the layout pass on the main thread, read by
    // the pane on the render thread while the main thread waits.
    QRect m_laidOutRect;
    bool m_videoFloats = false;
    bool m_videoFullWindow = false;
    QImage m_frameH;
    QImage m_frameV;
    QRect m_overlayRect;
    // Debounces the Play command; invalid until the first one.
    QElapsedTimer m_playTimer;
    // Retries startFrequencyViewInput every 100 ms until the primary frequency view exists.
    QTimer m_inputRetryTimer;
};
