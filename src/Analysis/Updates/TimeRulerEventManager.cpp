/*
 * Coordinates one window's time ruler, lanes, wave view, spectrogram and spectrum. update() lays
 * out the frequency view, syncs the lanes, and lets the pending update level decide which threads
 * get requests and which listeners are called; updateWaveView() then handles the wave view and
 * ruler and clears the pending levels. Results from the update threads go out as signals of the
 * manager objects, which call the listeners. Cursor changes are announced only when they differ
 * from the last announced values. onTimeRulerChanged() is a shorter path that requests no
 * spectrogram or spectrum.
 */
#include "Analysis/Updates/TimeRulerEventManager.h"

#include "Analysis/Display/AnalysisViewOptions.h"
#include "Analysis/Spectrum/FreqViewRequest.h"
#include "Analysis/Display/LaneViewState.h"
#include "Analysis/Updates/MidiInputSourceNotifier.h"
#include "Analysis/Display/NoteScale.h"
#include "Analysis/Pitch/PitchUpdater.h"
#include "Analysis/Spectrum/SpectrumViewModel.h"
#include "Analysis/Updates/TimeRulerState.h"
#include "Analysis/Display/WaveViewInput.h"
#include "Analysis/Display/WaveViewOutput.h"

#include <algorithm>
#include <cmath>

namespace {

// Gives 0 both for a frequency that is not positive and when no note scale is installed, so
// callers can treat 0 as no note.
int noteIndexOf(double frequency)
{
    const NoteScale* scale = NoteScale::installed();
    return frequency > 0.0 && scale ? scale->noteIndex(frequency) : 0;
}

} // namespace

TimeRulerEventManager::TimeRulerEventManager(const FileSession* session, TimeRulerState& ruler, LaneViewState& lanes,
    FreqViewRequest& freqInput, FreqViewModelSpectrogram& spectrogramModel, SpectrumViewModel& spectrumModel,
    WaveViewInput& waveInput, WaveViewOutput& waveOutput, const AnalysisViewOptions& options)
    : m_session(session)
    , m_ruler(ruler)
    , m_lanes(lanes)
    , m_freqInput(freqInput)
    , m_waveInput(waveInput)
    , m_waveOutput(waveOutput)
    , m_spectrumManager(spectrumModel)
    , m_pitchUpdater(session ? std::make_unique<PitchUpdater>(*this, spectrumModel) : nullptr)
    , m_spectrogramThread(this, &spectrogramModel)
    , m_spectrumThread(this, &spectrumModel)
    , m_options(options)
{
    // The pitch updater exists only with a session; it then hears of new spectra like any other
    // listener.
    if (m_pitchUpdater)
        m_spectrumManager.addListener(m_pitchUpdater.get());
}

TimeRulerEventManager::~TimeRulerEventManager()
{
    if (m_pitchUpdater)
        m_spectrumManager.removeListener(m_pitchUpdater.get());
    // Both threads hold this object as their owner and call it from their workers, so they are
    // joined while it is still whole.
    m_spectrumThread.shutDown();
    m_spectrogramThread.shutDown();
}

void TimeRulerEventManager::spectrogramUpdated(const FrameRange& frames)
{
    emit m_spectrogramManager.updatedSpectrogram(frames);
}

void TimeRulerEventManager::eggHistoryUpdated(const FrameRange& frames)
{
    emit m_eggHistoryManager.updatedEggHistory(frames);
}

void TimeRulerEventManager::spectrumUpdated()
{
    emit m_spectrumManager.updatedSpectrum();
}

// The spectrogram thread keeps the pointer and copies the axis later, when a request changes it,
// so the axis must stay alive. The second axis is not used.
void TimeRulerEventManager::setFrequencyAxis(const LinLogConverter* main, const LinLogConverter* /*second*/)
{
    m_spectrogramThread.setAxisSource(main);
}

// One consumer is enough: the enabled flag, a spectrum view, snapping to spectral peaks or pitch
// note dispatch. With none of them, update() requests no spectrum.
bool TimeRulerEventManager::spectrumNeeded() const
{
    return m_spectrumEnabled || m_spectrumViews > 0
        || m_options.snapMode() == AnalysisViewOptions::kSnapToSpectralPeaks || m_options.trackPitchNoteDispatch();
}

// Ends up as the average argument of setSpectrumPos(): true during video export or while the
// cursor is disabled. Hover requests pass false instead.
bool TimeRulerEventManager::spectrumModeFlag() const
{
    return m_exportingVideo || !m_freqInput.cursorEnabled();
}

int32_t TimeRulerEventManager::spectrumFrameAt(int32_t frame) const
{
    // The window's spectrum is that of the analysis window ending at the frame asked for: the
    // frame itself goes to the thread (no cursor is frame 0), no later than the newest frame while
    // recording.
    frame = std::max(0, frame);
    // With the newest frame at 500 while recording, a request for 620 gives 500; a missing cursor,
    // -1, gives 0.
    return m_recording ? std::min(frame, m_freqInput.scrollFrame()) : frame;
}

void TimeRulerEventManager::requestSpectrum(int32_t frame, bool modeFlag, bool force)
{
    m_spectrumThread.setSpectrumPos(frame, m_freqInput.scrollFrame(), modeFlag, force);
}

bool TimeRulerEventManager::update(bool forwardPlaybackCursor)
{
    // Returns before anything is read or reset, so pending update levels are kept for a later
    // call.
    if (!m_enabled)
        return false;
    // Levels that do not choose a cursor below keep this value, and so announce no change.
    int32_t analysisCursor = m_lastAnalysisCursorFrame;
    if (forwardPlaybackCursor || m_freqInput.reticuleRangeChangePending())
        m_freqInput.reticuleRangeChanged(m_ruler.playbackCursorFrame());

    m_freqInput.computeLayout();
    const int32_t framesPerColumn = m_freqInput.framesPerColumn();
    const FrameRange columns = m_freqInput.visibleColumns();
    // Columns count in units of framesPerColumn: columns 10 to 20 at 4 frames each are frames 40
    // to 80. The end is exclusive for the cursor test below, so a cursor at 79 is in view and one
    // at 80 gives -1.
    const FrameRange visibleFrames(columns.start * framesPerColumn, columns.end * framesPerColumn);
    const int32_t cursorFrame = m_freqInput.cursorFrame();
    const int32_t trackingCursor = m_freqInput.analysisCursorFrame();
    const int32_t cursorInView = m_freqInput.cursorEnabled() && cursorFrame >= visibleFrames.start
            && cursorFrame < visibleFrames.end
        ? cursorFrame
        : -1;
    const int level = m_freqInput.updateLevel();

    FrameRange firstChange;
    FrameRange secondChange;
    m_ruler.selectionChangeRanges(firstChange, secondChange);
    // During a marker drag the lanes keep their state; updateWaveView() likewise leaves the lane
    // level and the ruler's drawn state alone until the drag is over.
    if (!m_ruler.isMarkerDragged())
        m_lanes.syncWithTimeRuler(m_ruler, visibleFrames, false, firstChange, secondChange);

    bool announcePlayback = true;
    if (level == FreqViewRequest::kRedrawOnly) {
        m_freqViewRangeListeners.forEach([](FreqViewRangeListener& l) { l.freqViewRedrawn(); });
    } else if (level == FreqViewRequest::kHoverCursorMoved) {
        // Without a session the hover spectrum is on whatever the option says.
        const bool hoverSpectrum = !m_session || m_options.enableHoverSpectrum();
        const int32_t hoverFrame = hoverSpectrum ? cursorInView : -1;
        // The tracking cursor takes precedence; the hover cursor counts only while it is inside
        // the visible frames.
        analysisCursor = trackingCursor >= 0 ? trackingCursor : hoverFrame;
        if (spectrumNeeded()) {
            if (analysisCursor >= 0)
                requestSpectrum(spectrumFrameAt(analysisCursor), false, false);
            else if (hoverSpectrum || m_lastAnalysisCursorFrame >= 0)
                requestSpectrum(spectrumFrameAt(m_lanes.playbackCursor()), false, false);
        }
        // Frame 200 at 0.005 s per frame gives 1.0 s. Listeners get the cursor frame even when it
        // lies outside the visible frames, unlike the spectrum request above.
        const double seconds = cursorFrame >= 0 ? cursorFrame * m_freqInput.secondsPerFrame() : -1.0;
        m_freqViewRangeListeners.forEach([&](FreqViewRangeListener& l) { l.hoverCursorMoved(cursorFrame, seconds); });
        m_waveViewRangeListeners.forEach([&](WaveViewRangeListener& l) { l.hoverCursorMoved(cursorFrame, seconds); });
        m_timeRulerListeners.forEach([&](TimeRulerListener& l) { l.hoverCursorMoved(seconds); });
        // updateWaveView() normally clears this level, but a hover move skips it, so it is cleared
        // here.
        m_freqInput.resetUpdateLevel();
        announcePlayback = false;
    } else if (level == FreqViewRequest::kPlaybackCursorMoved) {
        analysisCursor = trackingCursor;
        if (spectrumNeeded()) {
            const int32_t frame = trackingCursor >= 0 ? trackingCursor : m_ruler.playbackCursorFrame();
            // Not forced: if the frame is unchanged and its result is there, the thread drops the
            // request.
            requestSpectrum(spectrumFrameAt(frame), spectrumModeFlag(), false);
        }
    } else if (level < FreqViewRequest::kPlaybackCursorMoved) {
        analysisCursor = trackingCursor;
        // The model input is handed over before updateWaveView() resets the frequency input's
        // level.
        if (m_spectrogramViews > 0)
            m_spectrogramThread.updateFreqViewModel(m_freqInput.modelInput());
        if (spectrumNeeded()) {
            const int32_t frame = trackingCursor >= 0 ? trackingCursor : m_ruler.playbackCursorFrame();
            // Forced, because at these levels the spectrum must be computed again even if the
            // frame is the same.
            requestSpectrum(spectrumFrameAt(frame), spectrumModeFlag(), true);
        }
    }
    if (level != FreqViewRequest::kHoverCursorMoved)
        updateWaveView(level);

    if (analysisCursor != m_lastAnalysisCursorFrame) {
        // Stored before the listeners run, so a nested update() does not announce the same frame
        // again.
        m_lastAnalysisCursorFrame = analysisCursor;
        m_playbackCursorListeners.forEach([&](PlaybackCursorListener& l) { l.analysisCursorChanged(analysisCursor); });
    }
    if (announcePlayback)
        announcePlaybackCursor();
    return false;
}

void TimeRulerEventManager::updateWaveView(int freqLevel)
{
    // The wave view shows the window's view range over the columns its own view lays out (right of
    // the lane header while one shows), and draws with the mapping its output computed: the wave
    // input takes the output's geometry.
    const FrameRange waveFrames = m_ruler.viewRange();
    m_waveInput.setFrameRange(waveFrames);

    // The wave part is skipped only when the wave input has nothing pending and the frequency
    // level is above kRedrawOnly. A cursor-only change calls the listeners without computing a new
    // mapping.
    if (!(m_waveInput.updateLevel() == WaveViewInput::kNothingPending && freqLevel > FreqViewRequest::kRedrawOnly)) {
        if (m_waveInput.updateLevel() == WaveViewInput::kCursorOnly) {
            m_waveViewRangeListeners.forEach([](WaveViewRangeListener& l) { l.waveViewCursorChanged(); });
        } else {
            m_ruler.rulerWaveInput().requestUpdate(2);
            // Must precede the reads below: geometry, column range and frames per column are all
            // taken from this result.
            m_waveOutput.compute(m_waveInput, m_ruler);
            m_waveInput.setGeometry(m_waveOutput.geometry());
            const FrameRange outColumns = m_waveOutput.columnRange();
            const double framesPerColumn = m_waveOutput.framesPerColumn();
            const double secondsPerFrame = m_lanes.secondsPerFrame();
            WaveViewRange range;
            // Rounded to whole frames before the conversion: column 3 at 2.5 frames per column is
            // 7.5, rounded to 8, which at 0.01 s per frame is 0.08 s.
            range.startSeconds = std::round(outColumns.start * framesPerColumn) * secondsPerFrame;
            range.endSeconds = std::round(outColumns.end * framesPerColumn) * secondsPerFrame;
            range.geometry = m_waveOutput.geometry();
            m_waveViewRangeListeners.forEach([&](WaveViewRangeListener& l) { l.waveViewRangeChanged(range); });
        }
    }
    m_ruler.setRulerGeometry(m_lanes.geometry());

    WaveViewInput& rulerInput = m_ruler.rulerWaveInput();
    const int rulerLevel = rulerInput.updateLevel();
    if (rulerLevel != WaveViewInput::kNothingPending) {
        // The lanes receive the ruler's level before the listeners are called. A level below 2
        // means timeRulerChanged(), a higher one timeRulerRedrawn().
        m_lanes.lowerUpdateLevel(rulerLevel);
        if (rulerLevel < 2)
            m_timeRulerListeners.forEach([](TimeRulerListener& l) { l.timeRulerChanged(); });
        else
            m_timeRulerListeners.forEach([](TimeRulerListener& l) { l.timeRulerRedrawn(); });
    }
    const bool dragging = m_ruler.isMarkerDragged();
    if (!dragging)
        m_lanes.resetUpdateLevel();
    m_waveOutput.resetRangeModel();
    m_freqInput.computeLayout();
    m_waveInput.commit(waveFrames, m_waveInput.columns());
    // While a marker is dragged, the ruler's state is not committed and its level stays pending,
    // so the next pass handles it again.
    if (!dragging) {
        m_ruler.commitDrawnState(rulerInput.frameRange(), rulerInput.columns(), true);
        rulerInput.setUpdateLevel(WaveViewInput::kNothingPending);
    }
    // Cleared last, since the decisions above read these levels.
    m_freqInput.resetUpdateLevel();
    m_waveInput.setUpdateLevel(WaveViewInput::kNothingPending);
}

void TimeRulerEventManager::announcePlaybackCursor()
{
    const int32_t frame = m_ruler.playbackCursorFrame();
    const bool flag = m_ruler.playbackCursorFlag();
    // Compares the flag as well, so a flag change at an unchanged frame is still announced.
    if (frame == m_lastPlaybackCursorFrame && flag == m_lastPlaybackCursorFlag)
        return;
    m_lastPlaybackCursorFrame = frame;
    m_lastPlaybackCursorFlag = flag;
    m_playbackCursorListeners.forEach([](PlaybackCursorListener& l) { l.playbackCursorChanged(); });
}

// Commits the ruler's drawn state, syncs the lanes over the visible frames and calls the ruler
// listeners, then the playback cursor listeners if the cursor changed. Unlike update(), it also
// syncs during a marker drag.
void TimeRulerEventManager::onTimeRulerChanged(bool recompute)
{
    WaveViewInput& rulerInput = m_ruler.rulerWaveInput();
    if (recompute)
        rulerInput.requestUpdate(0);
    const int32_t framesPerColumn = m_freqInput.framesPerColumn();
    const FrameRange columns = m_freqInput.visibleColumns();
    const FrameRange frames(columns.start * framesPerColumn, columns.end * framesPerColumn);
    m_ruler.commitDrawnState(rulerInput.frameRange(), rulerInput.columns(), false);
    rulerInput.setUpdateLevel(WaveViewInput::kNothingPending);
    FrameRange firstChange;
    FrameRange secondChange;
    m_ruler.selectionChangeRanges(firstChange, secondChange);
    m_lanes.syncWithTimeRuler(m_ruler, frames, false, firstChange, secondChange);
    // Read after the sync; here the lanes' level, not the ruler's, chooses the callback.
    const int laneLevel = m_lanes.updateLevel();
    m_ruler.setRulerGeometry(m_lanes.geometry());
    if (laneLevel < 2)
        m_timeRulerListeners.forEach([](TimeRulerListener& l) { l.timeRulerChanged(); });
    else
        m_timeRulerListeners.forEach([](TimeRulerListener& l) { l.timeRulerRedrawn(); });
    announcePlaybackCursor();
}

void TimeRulerEventManager::notifyFreqViewRangeChanged(const FrameRange& frames)
{
    const double secondsPerFrame = m_ruler.secondsPerFrame();
    // Frames 100 to 300 at 0.01 s per frame become 1.0 to 3.0 s.
    const TimeRange times { frames.start * secondsPerFrame, frames.end * secondsPerFrame };
    m_freqViewRangeListeners.forEach([&](FreqViewRangeListener& l) { l.freqViewRangeChanged(frames, times); });
}

void TimeRulerEventManager::notifyFreqViewRangeListeners()
{
    m_freqViewRangeListeners.forEach([](FreqViewRangeListener& l) { l.freqViewRangeRefreshed(); });
}

// Blocks until both workers have ended. Later requests start them again unless synchronous mode is
// on.
void TimeRulerEventManager::stopUpdateThreads()
{
    m_spectrogramThread.shutDown();
    m_spectrumThread.shutDown();
}

void TimeRulerEventManager::setSynchronousUpdates(bool on)
{
    m_synchronous = on;
    // The workers must be gone before the mode changes, because from then on computations run on
    // the calling thread. Switching on may compute a leftover spectrogram request right here.
    if (on)
        stopUpdateThreads();
    m_spectrogramThread.setSynchronous(on);
    m_spectrumThread.setSynchronous(on);
}

void TimeRulerEventManager::setCurrentPitch(double frequency)
{
    // Zero, negative and NaN frequencies all become 0, meaning no pitch.
    const double pitch = frequency > 0.0 ? frequency : 0.0;
    m_currentPitch.store(pitch, std::memory_order_release);
    const int note = noteIndexOf(pitch);
    // The exact pitch is already stored; the tone selection's holder is told only when the note
    // index changes, not for small drifts within one note.
    if (note == m_currentPitchNote)
        return;
    m_currentPitchNote = note;
    if (m_toneSelectionOwner)
        m_toneSelectionOwner->notifyMidiInputSources(nullptr, MidiInputSourceNotifier::kPitchNoteChanged);
}

// Looks the note up afresh from the stored pitch instead of returning m_currentPitchNote, and
// gives 0 while pitch note dispatch is off.
int TimeRulerEventManager::currentPitchNote() const
{
    const double pitch = currentPitch();
    if (pitch <= 0.0 || !m_options.trackPitchNoteDispatch())
        return 0;
    return noteIndexOf(pitch);
}
