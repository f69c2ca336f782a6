#pragma once

#include "Analysis/Pitch/SliceMapping.h"
#include "Analysis/Updates/FreqViewRangeThreadListener.h"
#include "Analysis/Updates/MidiInputSourceNotifier.h"
#include "Analysis/Updates/PlaybackCursorListener.h"
#include "Analysis/Updates/SpectrumUpdateUIListener.h"
#include "App/Views/Analysis/EngineAnalysisViewOptions.h"
#include "App/Views/Analysis/WindowAnalysisModels.h"
#include "App/Views/Analysis/WindowFreqViewRequest.h"
#include "App/Views/Session/WindowNoteSliderSource.h"
#include "App/Views/Session/WindowSpectrumPainterSource.h"
#include "Views/Frequency/Request/FreqViewRequestRecord.h"
#include "Views/Frequency/Request/FreqViewRequestTimeLine.h"
#include "Views/Frequency/Request/TimeZoomGesture.h"
#include "Views/Frequency/View/FrequencyViewSession.h"

#include <memory>
#include <vector>

class AppEngine;
class FrequencyView;
class RhiChildWindow;
class SessionHandle;
class TimeRulerEventManager;
class TimeRulerMarkers;
class WaveViewModelDataSource;
class WindowGuideSession;
class WindowScaleSession;
class WindowTimeScaleSession;
class WindowWaveSession;

// The frequency views' side of one document window: the window's request record, its time line
// (the handle's: selection, playback cursor, visible range; its changes reach the record while
// this session lives), hover mirroring through the window's UICursorListener list, the window's
// frequency axes (its draw tables), the engine's options and operations, and the window's
// analysis: its models, fed from the document's analysis source, and the time-line event manager
// that computes them on its update threads and tells the views. The views lay out the record by
// their size (layoutSpectrogram, layoutSpectrum); updateViews lets the manager hand the record to
// the spectrogram thread, ask for the spectrum at the analysis cursor (else the playback cursor),
// bring the wave views and the time ruler up to date, and repaints the views.
// Threads: main thread; painters read the record, axes and models on the render thread under the
// render lock, and the update threads compute the models (see TimeRulerEventManager). Made by the
// view factory for a handle and shared by the views it makes, it lives until the last of them
// goes; the handle must outlive it. The manager goes first, its threads stopped, then the wave
// session and the models it read.
class WindowViewSession : public FrequencyViewSession,
                          private FreqViewRangeThreadListener,
                          private SpectrumUpdateUIListener,
                          private PlaybackCursorListener,
                          private MidiInputSourceNotifier {
public:
    explicit WindowViewSession(SessionHandle& handle);
    ~WindowViewSession() override;
    WindowViewSession(const WindowViewSession&) = delete;
    WindowViewSession& operator=(const WindowViewSession&) = delete;

    SessionHandle& handle() const { return m_handle; }
    AppEngine& engine() const;
    WindowAnalysisModels& analysis() { return m_models; }
    // The window's time-line event manager, which owns its analysis update threads.
    TimeRulerEventManager& eventManager() { return *m_events; }
    // Synchronous analysis (a capture of the views): every request is computed at once on the
    // calling thread, its notifications included; exportingVideo says whether a view video export
    // captures.
    void setSynchronousAnalysis(bool on, bool exportingVideo);
    // Synchronous analysis: hands the computed columns to the painter; false while it has not
    // taken the ones before (a frame must be drawn first).
    bool handOverColumns();
    // Every spectrogram column asked for is computed and drawn: no request waits or runs, and the
    // painter has drawn all that the steps published.
    bool columnsDrawn();
    // The handle's time line when the program made it (null for a plain one).
    TimeRulerMarkers* timeRulerMarkers() const;
    // The source of the window's spectrum painters.
    WindowSpectrumPainterSource& spectrumPainterSource() { return m_spectrumSource; }
    // The wave views' and time ruler's session of the window.
    WindowWaveSession& waveSession();
    // The wave views and the time ruler compute every column anew (their sizes or the audio
    // changed) and their listeners hear of it.
    void refreshWaves();
    // The scale windows' session of the window, made on first use.
    WindowScaleSession& scaleSession();
    // The staff view's and the keyboard's session of the window, made on first use.
    WindowGuideSession& guideSession();
    // The time scales' session of the window, made on first use.
    WindowTimeScaleSession& timeScaleSession();
    // The visible frames, clamped to the document; the views follow.
    void setVisibleFrames(FrameRange frames);
    // The range the spectrogram shows apart from the time line's (a stored view's), empty while
    // it shows the time line's range.
    FrameRange ownSpectrogramFrames() const;
    // Both frequency axes take the range of axis (each keeps its pixels); the views follow, and
    // so does the engine's frequency axis with every window that shows it.
    void setFrequencyRange(const LinLogConverter& axis);

    // Views that repaint when the window's data change.
    void attachView(RhiChildWindow* view);
    void detachView(RhiChildWindow* view);
    // The first frequency view of the window; null when it shows none.
    FrequencyView* frequencyView() const;
    // The first frequency view (the spectrogram, or the spectrum alone) and the spectrum beside it
    // are width by height device pixels: their frequency axes take the orientation the window
    // layout gives them, and the spectrogram's columns the extent along its time axis.
    void layoutSpectrogram(int width, int height);
    void layoutSpectrum(int width, int height);
    // Whether the first frequency view's frequency axis runs upwards (else to the right).
    bool primaryFrequencyVertical();
    // The frequency axis of the first frequency view: 1 when the spectrum shows alone, else 0.
    int primaryFrequencyAxis();
    // The analysis frame: the analysis cursor when set, else the playback cursor.
    int32_t analysisFrame() const;
    // The analysis cursor the wave view, the time ruler or a time scale placed; -1 for none.
    int32_t analysisCursor() const { return m_analysisCursor; }
    int32_t hoverFrame() const { return m_hoverFrame; }
    double hoverFrequencyHz() const { return m_hoverFrequency; }
    int followState() const { return m_record.followState; }
    // A range the user chose (the time ruler's box, a time scale) keeps the views from following
    // the playback cursor until the cursor is placed again.
    void freezeRange() { m_record.freezeFreqViewRange(); }
    bool rangeFrozen() const { return !m_record.reticuleSyncState->follows(); }
    // The visible range follows the playback cursor while the reticule follows it: each engine
    // step while the document plays, and each frame a view video export captures.
    void followCursor();
    // A drag of the range ended: the views follow the playback cursor again when it lies in the
    // range they show (or while a take is recorded), else they keep the range.
    void endRangeDrag();
    int cursorSource() const { return m_record.cursorSource; }
    // The document's length in frames.
    int32_t documentLength() const;
    // The note the keyboard and the staff mark as sung: that of the newest spectrum's pitch while
    // Track Current Note is on (the event manager's); 0 for none. Any thread (the render thread
    // while the main thread waits).
    int currentPitchNote() const;
    // The guide views are told when the note they mark changed (with a new pitch or with the
    // option).
    void markCurrentPitchNote();

    // RangedViewSession
    FileSession* fileSession() override;
    FreqViewRequestRecord& freqViewModelInput() override { return m_record; }
    FrameRange selection() const override;
    bool playbackCursorHidden() const override;
    int32_t laneCursorFrame() const override;
    int32_t playbackCursorFrame() const override;
    AxisMapping waveFrameMapping() const override { return m_record.frameToPixel; }
    void broadcastUICursor(
        const UICursorListener* sender, int flags, double value, int row, double level) override;
    bool lockSelection() const override;
    int minSelectionSizePx() const override;
    void setFollowState(int state) override { m_record.followState = state; }
    void setCursorSource(int source) override { m_record.cursorSource = source; }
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

    // FrequencyViewSession
    Options::KalventGraphOptions& options() override;
    const LinLogConverter& frequencyAxis(int index) const override;
    SpectrogramColumnModel* spectrogramModel() override { return &m_models.columns(); }
    CursorSpectrumModel* spectrumModel() override { return &m_models.spectrum(); }
    TimeRulerEventManager* analysisManager() override { return m_events.get(); }
    // The document's pitch cache: its arrays as they stand, its slice mapping for the frames.
    bool pitchTrack(const FrameRange& frames, int32_t framesPerColumn, PitchTrackPainter::Track& track,
        PitchTrackPainter::Mapping& mapping) override;
    const std::vector<double>* vibratoCycles() override;
    int sampleRate() const override;
    bool hasAudio() const override { return documentLength() > 0; }
    MainApp* mainApp() override;
    NoteSliderSource* noteSliders() override { return &m_noteSliders; }
    // The painter context, in the note sliders' label fonts.
    std::unique_ptr<DeviceContext> makeDrawingContext(const LinLogConverter& axis) const override;
    void addUICursorListener(UICursorListener* listener) override;
    void removeUICursorListener(UICursorListener* listener) override;
    void addFileMarkerListener(FileMarkerListener* listener) override;
    void removeFileMarkerListener(FileMarkerListener* listener) override;
    void tellAllUICursorListeners(int flags, double value, int row, double level) override;
    bool hasViewListener() const override;
    void zoomTime(int delta, double anchorPosition, bool wheelFlag, double seconds) override;
    void zoomFrequency(int axisIndex, double pivotPixel, int delta) override;
    void scrollFrequency(int axisIndex, double pixels) override;
    void zoomIntensity(bool normalized, double pivotDb, double pixel, double extent, int delta) override;
    void setHoverFrame(int32_t frame) override { m_hoverFrame = frame; }
    // The engine keeps it too, for the commands at the pointer.
    void setHoverFrequency(double frequency) override;
    void bumpUpdateGeneration() override;
    HoverCursorInfo* hoverReadout() override;
    // The document's formatter: the readouts write times as the time scales label them.
    const FrameNumberFormatter* timeFormatter() const override;
    // Over the graph window, which all views of the documents share.
    void setPointerShape(int shape) override;

private:
    // FreqViewRangeThreadListener and SpectrumUpdateUIListener: new columns or a new spectrum.
    void spectrogramColumnsUpdated(const FrameRange&) override { repaintViews(); }
    void spectrumUpdated() override { repaintViews(); }
    // PlaybackCursorListener: the window's video follows the analysis cursor.
    void playbackCursorChanged() override { }
    void analysisCursorChanged(int32_t frame) override;
    // MidiInputSourceNotifier: the note of the current pitch changed.
    void notifyMidiInputSources(const void* sender, int notification) override;

    // Prepares the analysis for the document's current source and options.
    void configureAnalysis();
    // The models take a new source or set-up, the update threads stopped first.
    void prepareModels(
        const WaveViewModelDataSource* source, int windowFunction, int spectrumPoints, int spectrumFrames);
    // The visible frames: the spectrogram's own range while the time line stays where it was
    // when that range was given, else the time line's view range, else the whole document.
    FrameRange visibleFrames() const;
    // The record follows the visible frames over the spectrogram's width.
    void layoutRecord();
    // The handle keeps the range the spectrogram shows and its zoom, for the remembered view.
    void noteShownRange();
    // Lays the record out over the visible frames, then shows frames fitted to the width unless
    // they are empty or the columns show them already.
    void showFrames(const FrameRange& frames);
    // The spectrogram shows frames while the time line keeps its range; frames that a layout over
    // the time line's range shows let it follow the time line again.
    void showOwnFrames(const FrameRange& frames);
    // The engine's time zoom and centring: a whole notch (delta +-120) zooms through the record
    // (which stops at its limits) keeping frame at its place in the view, 0 centres the view on
    // frame by the record's columns, other deltas zoom by their factor.
    void zoomTimeAt(int32_t frame, int delta);
    // The visible length times factor (at least 100 frames, at most the document), frame keeping
    // its place in the view.
    void zoomTimeAround(int32_t frame, double factor);
    void repaintViews();

    SessionHandle& m_handle;
    FreqViewRequestRecord m_record;
    // How the handle's time line drives the record.
    FreqViewRequestTimeLine m_timeLineInput { m_record };
    TimeZoomGesture m_timeZoom;
    std::vector<RhiChildWindow*> m_views;
    int m_columns = 0;
    // The spectrogram's own range and the time line's range when it was given: a stored view may
    // show a part of the time line's range in the spectrogram (or another range). Any move of the
    // time line, or of the spectrogram by the user, ends it.
    FrameRange m_ownFrames;
    FrameRange m_ownFramesTimeLine;
    int32_t m_analysisCursor = -1;
    int32_t m_hoverFrame = -1;
    double m_hoverFrequency = -1.0;
    // The analysis frame the spectrum was last asked for.
    int32_t m_spectrumFrame = -1;
    // The note the guide views were last told of.
    int m_markedPitchNote = 0;
    // The pitch cache's mapping of the frames last drawn (render thread, under the render lock).
    SliceMapping m_pitchSlices;
    WindowSpectrumPainterSource m_spectrumSource { *this };
    WindowNoteSliderSource m_noteSliders { m_handle };
    std::unique_ptr<WindowWaveSession> m_waveSession;
    std::unique_ptr<WindowScaleSession> m_scaleSession;
    std::unique_ptr<WindowGuideSession> m_guideSession;
    std::unique_ptr<WindowTimeScaleSession> m_timeScaleSession;
    WindowAnalysisModels m_models;
    WindowFreqViewRequest m_freqRequest { *this };
    EngineAnalysisViewOptions m_analysisOptions;
    // Last: its threads stop before the models and the wave session go.
    std::unique_ptr<TimeRulerEventManager> m_events;
};
