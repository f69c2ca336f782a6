#pragma once

#include "Analysis/Pitch/SliceMapping.h"
#include "App/Views/Analysis/WindowAnalysis.h"
#include "App/Views/Session/WindowNoteSliderSource.h"
#include "App/Views/Session/WindowSpectrumPainterSource.h"
#include "Views/Frequency/Request/FreqViewRequestRecord.h"
#include "Views/Frequency/Request/FreqViewRequestTimeLine.h"
#include "Views/Frequency/View/FrequencyViewSession.h"

#include <atomic>
#include <memory>
#include <vector>

class AppEngine;
class FrequencyView;
class RhiChildWindow;
class SessionHandle;
class TimeRulerMarkers;
class WindowGuideSession;
class WindowScaleSession;
class WindowTimeScaleSession;
class WindowWaveSession;

// The frequency views' side of one document window: the window's request record, its time line
// (the handle's: selection, playback cursor, visible range; its changes reach the record while
// this session lives), hover mirroring through
// the window's UICursorListener list, the window's frequency axes (its draw tables), the engine's
// options and operations, and the window's analysis, fed from the document's analysis source.
// The views lay out the record by their size (layoutSpectrogram, layoutSpectrum); updateViews
// hands the record to the column thread, asks for the spectrum at the analysis cursor (else the
// playback cursor) and repaints the views.
// Threads: main thread; painters read the record, axes and models on the render thread under the
// render lock. Made by the view factory for a handle and shared by the views it makes, it lives
// until the last of them goes; the handle must outlive it.
class WindowViewSession : public FrequencyViewSession {
public:
    explicit WindowViewSession(SessionHandle& handle);
    ~WindowViewSession() override;
    WindowViewSession(const WindowViewSession&) = delete;
    WindowViewSession& operator=(const WindowViewSession&) = delete;

    SessionHandle& handle() const { return m_handle; }
    AppEngine& engine() const;
    WindowAnalysis& analysis() { return m_analysis; }
    // The handle's time line when the program made it (null for a plain one).
    TimeRulerMarkers* timeRulerMarkers() const;
    // The source of the window's spectrum painters.
    WindowSpectrumPainterSource& spectrumPainterSource() { return m_spectrumSource; }
    // The wave views' and time ruler's session of the window, made on first use.
    WindowWaveSession& waveSession();
    // The scale windows' session of the window, made on first use.
    WindowScaleSession& scaleSession();
    // The staff view's and the keyboard's session of the window, made on first use.
    WindowGuideSession& guideSession();
    // The time scales' session of the window, made on first use.
    WindowTimeScaleSession& timeScaleSession();
    // The visible frames, clamped to the document; the views follow.
    void setVisibleFrames(FrameRange frames);
    // Both frequency axes take the range of axis (each keeps its pixels); the views follow, and
    // so does the engine's frequency axis with every window that shows it.
    void setFrequencyRange(const LinLogConverter& axis);

    // Views that repaint when the window's data change.
    void attachView(RhiChildWindow* view);
    void detachView(RhiChildWindow* view);
    // The first frequency view of the window; null when it shows none.
    FrequencyView* frequencyView() const;
    // The spectrogram is width columns wide and height pixels high (device pixels); the spectrum
    // view's frequency axis is length pixels long.
    void layoutSpectrogram(int width, int height);
    void layoutSpectrum(int length, bool frequencyVertical);
    // The analysis frame: the analysis cursor when set, else the playback cursor.
    int32_t analysisFrame() const;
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
    // Track Current Note is on; 0 for none. Any thread (the render thread while the main thread
    // waits).
    int currentPitchNote() const;
    // The pitch of the newest spectrum becomes the current pitch; the guide views are told when
    // the note they mark changes (with a new pitch or with the option).
    void followCurrentPitch();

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
    SpectrogramColumnModel* spectrogramModel() override { return &m_analysis.columns(); }
    CursorSpectrumModel* spectrumModel() override { return &m_analysis.spectrum(); }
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
    void zoomTime(double seconds, int delta, bool fine) override;
    void zoomFrequency(int axisIndex, double pivotPixel, int delta) override;
    void scrollFrequency(int axisIndex, double pixels) override;
    void zoomIntensity(bool normalized, double pivotDb, int delta) override;
    void setHoverFrame(int32_t frame) override { m_hoverFrame = frame; }
    // The engine keeps it too, for the commands at the pointer.
    void setHoverFrequency(double frequency) override;
    void bumpUpdateGeneration() override;
    HoverCursorInfo* hoverReadout() override;

private:
    // Prepares the analysis for the document's current source and options.
    void configureAnalysis();
    // The visible frames: the time line's view range, else the whole document.
    FrameRange visibleFrames() const;
    // The record follows the visible frames over the spectrogram's width.
    void layoutRecord();
    // The handle keeps the range the spectrogram shows and its zoom, for the remembered view.
    void noteShownRange();
    // Lays the record out over the visible frames, then shows frames fitted to the width unless
    // they are empty or the columns show them already.
    void showFrames(const FrameRange& frames);
    // The engine's time zoom and centring: a whole notch (delta +-120) zooms through the record
    // (which stops at its limits) keeping frame at its place in the view, 0 centres the view on
    // frame by the record's columns, other deltas zoom by their factor.
    void zoomTimeAt(int32_t frame, int delta);
    void repaintViews();
    // The window's video follows the analysis cursor while the document stands still.
    void announceAnalysisCursor();

    SessionHandle& m_handle;
    FreqViewRequestRecord m_record;
    // How the handle's time line drives the record.
    FreqViewRequestTimeLine m_timeLineInput { m_record };
    std::vector<RhiChildWindow*> m_views;
    int m_columns = 0;
    int32_t m_analysisCursor = -1;
    int32_t m_hoverFrame = -1;
    double m_hoverFrequency = -1.0;
    std::atomic<double> m_currentPitch { 0.0 };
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
    // Last: its threads stop before the rest goes.
    WindowAnalysis m_analysis;
};
