/*
 * Keeps the views of one document window in step with the document and its analysis. Changes to
 * the visible range, cursors, options or axes are written into the request record, and updateViews
 * then runs the pass that configures the models, lays out the record, lets the event manager act
 * on it and repaints. The visible range is normally the handle's time line; the spectrogram may
 * hold a range of its own until that time line moves. The constructor registers callbacks with the
 * handle and its view data, and the destructor takes them back once the update threads have
 * stopped.
 */
#include "App/Views/Session/WindowViewSession.h"

#include "Analysis/Display/FrequencyConverter.h"
#include "Analysis/Pitch/PitchCache.h"
#include "Analysis/Updates/TimeRulerEventManager.h"
#include "App/Views/Factory/WindowViewFactory.h"
#include "App/Views/Session/WindowGuideSession.h"
#include "App/Views/Session/WindowScaleSession.h"
#include "App/Views/Session/WindowTimeScaleSession.h"
#include "App/Views/Session/WindowWaveSession.h"
#include "App/Views/Video/WindowVideoSession.h"
#include "Audio/Playback/PlaybackDataSource.h"
#include "Engine/Facade/AppEngine.h"
#include "Guides/Sliders/Data/SliderData.h"
#include "Markers/Timeline/TimeRulerMarkers.h"
#include "Rhi/Panes/RhiChildWindow.h"
#include "Rhi/Window/RhiMdiParentWindow.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Session/Document/SessionHandle.h"
#include "Settings/Analyzer/AnalyzerDisplayMode.h"
#include "Settings/Analyzer/AnalyzerDisplayType.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Views/Frequency/View/FrequencyView.h"
#include "Widgets/Cursors/UICursor.h"
#include "Widgets/Drawing/DeviceContextQt.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace {

// Rounds up to a power of two, with 2 as the smallest result: 1000 gives 1024, 1024 stays, and 0
// or a negative value gives 2. The value must not exceed 2 to the power of 30, or the result does
// not fit.
int32_t powerOfTwoAtLeast(int value)
{
    return int32_t(std::bit_ceil(uint32_t(std::max(value, 2))));
}

}

// The order matters: the wave session must exist before the event manager, which is built on its
// states, and the manager must exist before configureAnalysis, which may stop its threads. Updates
// are enabled only once the models are configured.
WindowViewSession::WindowViewSession(SessionHandle& handle)
    : m_handle(handle)
    , m_analysisOptions(handle.document().engine().getOptions())
{
    // Refilled models make the columns already computed stale, so a full recompute is requested
    // before the pass that carries it out.
    m_models.onRefill = [this] {
        m_record.requestUpdate(FreqViewRequestRecord::kFullRecompute);
        updateViews();
    };
    const Options::AnalyzerData& analysis = options().analyzerData;
    m_record.setColorMapRange(analysis.colorMapTop, analysis.colorMapRange);
    // The frequency views show frequency upwards, or to the right, as the window layout says.
    FileSessionViewData& data = m_handle.viewData();
    data.drawTables.setFrequencyAxisFlags(primaryFrequencyVertical(), options().windowLayout.spectrumFrequencyVertical);
    // The event manager brings the wave views' models up to date with the rest.
    m_waveSession = std::make_unique<WindowWaveSession>(*this);
    WindowWaveSession& waves = *m_waveSession;
    m_events = std::make_unique<TimeRulerEventManager>(&m_handle, waves.timeRulerState(),
        waves.laneViewModels(), m_freqRequest, m_models.columns(), m_models.spectrum(),
        waves.waveViewModelInput(), waves.waveViewModelOutput(), m_analysisOptions);
    // The manager gets the addresses of the axes in the draw tables, not copies; later changes of
    // range or pixel length are made in those same tables.
    m_events->setFrequencyAxis(&data.drawTables.axis(0), &data.drawTables.axis(1));
    m_events->setToneSelectionOwner(this);
    m_events->addFreqViewRangeThreadListener(this);
    m_events->addSpectrumUpdateUIListener(this);
    m_events->addPlaybackCursorListener(this);
    data.setUpdateManagers(m_events.get());
    configureAnalysis();
    m_events->setEnabled(true);
    // These callbacks capture this session, while the view data belongs to the handle and lives
    // on. Each one set here must also be emptied in the destructor.
    data.recomputeAnalysis = [this] {
        m_record.requestUpdate(FreqViewRequestRecord::kFullRecompute);
        updateViews();
    };
    data.refreshWaves = [this] { refreshWaves(); };
    data.showSpectrogramFrames = [this](const FrameRange& frames) { showFrames(frames); };
    data.updateViews = [this] { updateViews(); };
    data.clearCursorFollow = [this] { m_record.followState = 0; };
    data.reticuleRangeChanged = [this](int32_t frame) { m_record.reticuleRangeChanged(frame); };
    data.selectionColumns
        = [this](double& start, double& end) { return m_waveSession->selectionColumns(start, end); };
    data.clearSliderChanges = [this] {
        if (auto* sliders = dynamic_cast<SliderData*>(m_handle.document().sliders()))
            sliders->clearChanged();
    };
    m_handle.setTimeZoom([this](int32_t frame, int delta) { zoomTimeAt(frame, delta); });
    m_handle.setPlaybackStep([this](bool playing) {
        if (playing)
            followCursor();
    });
    if (TimeRulerMarkers* markers = timeRulerMarkers())
        markers->bindFrequencyInput(&m_timeLineInput);
    // A spectrum computed while the pitch track was not yet done takes its fundamental once it is.
    const PitchCache& pitch = m_handle.document().pitchCache();
    // The models object is the context of the connection, so the connection ends with it and the
    // lambda cannot run on a destroyed session.
    QObject::connect(&pitch, &PitchCache::updatedPitchCache, &m_models, [this, &pitch] {
        // While reports are still awaited the signal is passed over; the request is made once, on
        // the signal that finds none left.
        if (pitch.awaitsReports())
            return;
        m_record.requestUpdate(FreqViewRequestRecord::kAskSpectrogram);
        updateViews();
    });
}

WindowViewSession::~WindowViewSession()
{
    // The threads stop before anything is taken apart, because they work on the models and wave
    // states that this session owns. After that the handle must keep no pointer or callback to
    // this session.
    m_events->setEnabled(false);
    m_events->stopUpdateThreads();
    FileSessionViewData& data = m_handle.viewData();
    data.setUpdateManagers(nullptr);
    m_handle.setTimeZoom({});
    m_handle.setPlaybackStep({});
    data.recomputeAnalysis = {};
    data.refreshWaves = {};
    data.showSpectrogramFrames = {};
    data.updateViews = {};
    data.clearCursorFollow = {};
    data.reticuleRangeChanged = {};
    data.selectionColumns = {};
    data.clearSliderChanges = {};
    if (TimeRulerMarkers* markers = timeRulerMarkers())
        markers->bindFrequencyInput(nullptr);
}

TimeRulerMarkers* WindowViewSession::timeRulerMarkers() const
{
    return dynamic_cast<TimeRulerMarkers*>(&m_handle.timeRulerMarkers());
}

WindowWaveSession& WindowViewSession::waveSession()
{
    return *m_waveSession;
}

void WindowViewSession::refreshWaves()
{
    // The wave models are prepared first, since the update below works on them. No views are
    // repainted here.
    m_waveSession->prepare(true);
    m_events->update(false);
}

void WindowViewSession::setSynchronousAnalysis(bool on, bool exportingVideo)
{
    // The export flag holds only together with synchronous mode, so switching that mode off clears
    // it whatever the caller passes.
    m_events->setExportingVideo(on && exportingVideo);
    // The mode is switched only when it differs, so repeated calls with the same value do not
    // disturb the manager.
    if (on != m_events->isSynchronous())
        m_events->setSynchronousUpdates(on);
}

bool WindowViewSession::handOverColumns()
{
    // In asynchronous mode this is true and publish is not called. In synchronous mode publish
    // runs on each call, and the answer is the opposite of its result.
    return !m_events->isSynchronous() || !m_models.columns().exchange().publish();
}

bool WindowViewSession::columnsDrawn()
{
    // An idle thread alone is not enough: columns it has finished may still wait in the exchange
    // to be drawn.
    return m_events->spectrogramThreadIdle() && !m_models.columns().exchange().holdsUndrawnColumns();
}

WindowScaleSession& WindowViewSession::scaleSession()
{
    // Created on first use and kept until the window session ends, so the reference may be held by
    // the scales. The time scale and guide sessions work the same way.
    if (!m_scaleSession)
        m_scaleSession = std::make_unique<WindowScaleSession>(*this);
    return *m_scaleSession;
}

WindowTimeScaleSession& WindowViewSession::timeScaleSession()
{
    if (!m_timeScaleSession)
        m_timeScaleSession = std::make_unique<WindowTimeScaleSession>(*this);
    return *m_timeScaleSession;
}

WindowGuideSession& WindowViewSession::guideSession()
{
    if (!m_guideSession)
        m_guideSession = std::make_unique<WindowGuideSession>(*this);
    return *m_guideSession;
}

AppEngine& WindowViewSession::engine() const
{
    return m_handle.document().engine();
}

void WindowViewSession::setHoverFrequency(double frequency)
{
    m_hoverFrequency = frequency;
    engine().setHoverFrequency(frequency);
}

void WindowViewSession::attachView(RhiChildWindow* view)
{
    // A view attached twice is kept once, so one detach removes it fully. The pointers are not
    // owned, and repaintViews calls through them, so a view must detach before it is destroyed.
    if (std::find(m_views.begin(), m_views.end(), view) == m_views.end())
        m_views.push_back(view);
}

void WindowViewSession::detachView(RhiChildWindow* view)
{
    m_views.erase(std::remove(m_views.begin(), m_views.end(), view), m_views.end());
}

FrequencyView* WindowViewSession::frequencyView() const
{
    // The views are searched in the order they were attached; with several frequency views the
    // first one is returned.
    for (RhiChildWindow* view : m_views) {
        if (auto* frequency = dynamic_cast<FrequencyView*>(view))
            return frequency;
    }
    return nullptr;
}

bool WindowViewSession::pitchTrack(const FrameRange& frames, int32_t framesPerColumn,
    PitchTrackPainter::Track& track, PitchTrackPainter::Mapping& mapping)
{
    // The painters ask during the render thread's synchronisation, while the main thread (the
    // cache's only writer) waits, so the arrays are read in place.
    const PitchCache& cache = m_handle.document().pitchCache();
    const PitchTrack& slices = cache.track();
    // On false neither track nor mapping has been written, so the caller must not read them.
    if (slices.size() == 0 || frames.isEmpty())
        return false;
    // m_pitchSlices is a member used only as scratch space for the mapping, overwritten by each
    // call.
    cache.sliceMapping(frames, framesPerColumn, m_pitchSlices, true);
    // The track gets pointers into the cache, not copies. They hold only while the main thread is
    // kept from writing, so the painter must not store them beyond that step.
    track.pitch = slices.pitch.data();
    track.breaks = slices.jumpCents.data();
    track.pitchCount = int(slices.pitch.size());
    track.breakCount = int(slices.jumpCents.size());
    mapping.firstColumn = m_pitchSlices.firstSlice;
    mapping.columnCount = m_pitchSlices.endSlice;
    mapping.step = m_pitchSlices.sliceStep;
    mapping.span = m_pitchSlices.sliceSpan;
    mapping.origin = m_pitchSlices.sliceCentre;
    mapping.scale = m_pitchSlices.sliceToUnit;
    mapping.offset = m_pitchSlices.unitOffset;
    return true;
}

const std::vector<double>* WindowViewSession::vibratoCycles()
{
    // Read in place, as pitchTrack reads the track.
    const std::vector<double>& cycles = m_handle.document().pitchCache().vibrato().cyclePositions();
    return cycles.empty() ? nullptr : &cycles;
}

int32_t WindowViewSession::documentLength() const
{
    // A negative length counts as empty, which lets callers clamp against 0 and the length.
    return std::max<int32_t>(0, m_handle.document().analysisSource().getLength());
}

void WindowViewSession::configureAnalysis()
{
    const PlaybackDataSource& source = m_handle.document().analysisSource();
    const Options::AnalyzerData& analysis = options().analyzerData;
    const int rate = source.getSampleRate();
    // Without a sample rate no window size can be worked out: the models get no source and the
    // record keeps its earlier settings.
    if (rate <= 0) {
        prepareModels(nullptr, analysis.windowFunction2, 0, 0);
        return;
    }
    const int spectrumFrames = std::max(2, analysis.getWindowSize(rate, true));
    // The transform must hold the whole analysis window: a window of 3000 frames with 2048 points
    // configured gives 4096 points, while spectrumFrames stays 3000.
    const int32_t spectrumPoints
        = powerOfTwoAtLeast(std::max(spectrumFrames, analysis.numPointsPerTransform));
    prepareModels(&source, analysis.windowFunction2, spectrumPoints, spectrumFrames);
    const Options::AnalyzerDisplayType& display = options().analyzerDisplayType();
    m_models.columns().setPeakSearch(analysis, display.displaySpectrogramPeaks);
    m_models.setSmoothing(
        display.isSmoothedCurveShown(), analysis.smoothingRadius(), &m_handle.document().pitchCache());
    const int32_t window = powerOfTwoAtLeast(analysis.getWindowSize(rate, false));
    // Runs in each update pass, so the record is touched only when a length really changed. A
    // window of 4096 goes with 2048 bins.
    if (window != m_record.windowLength || window / 2 != m_record.binCount)
        m_record.setWindowLength(window, window / 2);
    m_record.secondsPerFrame = 1.0 / rate;
    m_record.pitchWindowLength = m_handle.document().pitchCache().pitchWindowSize();
    // The display mode lays out the columns of what is shown: spectrum 1, spectrogram 2, both 3.
    // Only a change is handed on: the views lay the record out from the visible range.
    const int mode = (display.getDisplaySpectrum() ? 1 : 0) | (display.getDisplaySpectrogram() ? 2 : 0);
    // Modes are compared by address, so forMode must give the same object each time it is asked
    // for the same mode.
    if (&AnalyzerDisplayMode::forMode(mode) != m_record.displayMode)
        m_record.setDisplayMode(mode, analysisFrame());
    // The long-term average spectrum's columns, while it is shown.
    const bool averageShown = options().analyzerDisplayType().displayAverageSpectrum;
    // A duration of 0 tells the record that no average is wanted.
    m_record.setLtasDuration(averageShown ? float(analysis.ltasDuration) : 0.0f);
}

void WindowViewSession::prepareModels(
    const WaveViewModelDataSource* source, int windowFunction, int spectrumPoints, int spectrumFrames)
{
    // This test keeps the ordinary update pass cheap: configureAnalysis comes here each time, and
    // without it the threads would be stopped on every repaint.
    if (!m_models.needsConfigure(source, windowFunction, spectrumPoints, spectrumFrames, windowFunction))
        return;
    // The update threads read the source and the set-up.
    m_events->stopUpdateThreads();
    m_models.configure(source, windowFunction, spectrumPoints, spectrumFrames, windowFunction);
}

FrameRange WindowViewSession::ownSpectrogramFrames() const
{
    // The spectrogram's own range counts only while the time line stands where it stood when that
    // range was set. Any move of the time line therefore ends it, without the mover having to
    // know.
    return m_handle.viewRange() == m_ownFramesTimeLine ? m_ownFrames : FrameRange();
}

FrameRange WindowViewSession::visibleFrames() const
{
    // The spectrogram's own range comes first, then the time line's, then the whole document. The
    // result is empty only for an empty document.
    const FrameRange own = ownSpectrogramFrames();
    if (!own.isEmpty())
        return own;
    const FrameRange range = m_handle.viewRange();
    if (!range.isEmpty())
        return range;
    return FrameRange(0, documentLength());
}

void WindowViewSession::layoutRecord()
{
    // visibleFrames already ignores a stale own range; dropping it here also keeps it from coming
    // back if the time line later returns to its old place.
    if (!m_ownFrames.isEmpty() && m_handle.viewRange() != m_ownFramesTimeLine)
        m_ownFrames = FrameRange();
    // Before the first layout m_columns may be 0; one column keeps the division below valid.
    const int32_t width = std::max(1, m_columns);
    const FrameRange frames = visibleFrames();
    // Whole frames only: 100000 frames on 800 columns give 125, and 500 frames on 800 columns give
    // 0, raised to 1.
    const int32_t framesPerColumn = std::max<int32_t>(1, frames.length() / width);
    const int32_t length = documentLength();
    m_record.setFramesPerColumn(framesPerColumn);
    m_record.setColumnCount(width);
    m_record.setDataLength(length);
    m_record.setDataEndOpen(m_handle.document().recordsTake());
    m_record.dataColumns = FrameRange(0, length / framesPerColumn);
    // The record starts on a column boundary, at or before the range asked for. At 125 frames per
    // column a start of 1050 gives column 8, that is frame 1000, so what is shown can differ from
    // visibleFrames by part of a column.
    const int32_t first = frames.start / framesPerColumn;
    // Asks for the entering columns when the range moved.
    m_record.setColumnRange(FrameRange(first, first + width));
    m_record.selection = selection();
    m_record.setScrollType(options().scrollType);
    // Commits after all the setters, so the record takes the new layout as a whole.
    m_record.commit();
    // Before the first layout the view data may still hold a range someone asked for, which
    // layoutSpectrogram reads. Writing the placeholder layout there would destroy it.
    if (m_columns > 0)
        noteShownRange();
}

void WindowViewSession::noteShownRange()
{
    FileSessionViewData& data = m_handle.viewData();
    // Takes the record's range and not visibleFrames, so the seconds stored match the whole
    // columns that are drawn.
    const FrameRange shown = m_record.visibleFrames();
    const double secondsPerFrame = data.timeLine().secondsPerFrame();
    data.spectrogramStartSec = shown.start * secondsPerFrame;
    data.spectrogramEndSec = shown.end * secondsPerFrame;
    data.spectrogramFramesPerColumn = m_record.framesPerColumn;
    data.spectrogramColumns = m_record.columnCount;
}

void WindowViewSession::showFrames(const FrameRange& frames)
{
    // Before the first layout the time line's range is what the spectrogram will show.
    if (m_columns <= 0)
        return;
    // The record is laid out first, so that the comparison is made with what is shown now and not
    // with an older range.
    layoutRecord();
    const FrameRange shown = m_record.visibleFrames();
    // One frame of tolerance at either end, so that a range rounded on its way through seconds
    // still counts as the one shown.
    const bool isShown = std::abs(shown.start - frames.start) <= 1 && std::abs(shown.end - frames.end) <= 1;
    if (frames.isEmpty() || isShown)
        updateViews();
    else
        showOwnFrames(frames);
}

void WindowViewSession::showOwnFrames(const FrameRange& frames)
{
    const FrameRange timeLine = m_handle.viewRange();
    // Brings framesPerColumn up to date, because the tolerances below are measured in it.
    layoutRecord();
    // A range that a spectrogram laid out over this time line showed, in this window or in one of
    // another width: its start within a column, its end short by what whole frames per column leave
    // (under a frame per column).
    const int32_t column = std::max<int32_t>(1, m_record.framesPerColumn);
    // With a time line of 100000 frames and 800 columns this is the larger of 800 and 1000. At 125
    // frames per column the start may then be off by 125 frames and the end by 1125.
    const int32_t leftOver = std::max<int32_t>(m_columns, timeLine.length() / 100);
    const bool followsTimeLine = !timeLine.isEmpty() && std::abs(frames.start - timeLine.start) <= column
        && std::abs(frames.end - timeLine.end) <= column + leftOver;
    // A range that matches the time line within the tolerance is not stored, so the spectrogram
    // keeps following the time line instead of being pinned to nearly the same frames.
    m_ownFrames = followsTimeLine ? FrameRange() : frames;
    // Remembered as the key under which the own range is valid; ownSpectrogramFrames compares
    // against it.
    m_ownFramesTimeLine = timeLine;
    layoutRecord();
    updateViews();
}

void WindowViewSession::followCursor()
{
    // A negative cursor means that it is hidden, and then there is nothing to follow.
    const int32_t cursor = m_handle.playbackCursor();
    if (!m_record.reticuleSyncState->follows() || m_columns <= 0 || cursor < 0 || documentLength() <= 0)
        return;
    m_record.reticuleRangeChanged(cursor);
    // The record decides whether the cursor calls for other columns. Without a pending range the
    // view stays put, and no update pass is run.
    if (!m_record.columnRangePending())
        return;
    const FrameRange frames = visibleFrames();
    // Only the start comes from the record's columns. The length is that of the visible range, so
    // following the cursor does not shrink the view through whole-column rounding.
    const int32_t start = m_record.requestedColumns.start * m_record.framesPerColumn;
    setVisibleFrames(FrameRange(start, start + frames.length()));
}

void WindowViewSession::setVisibleFrames(FrameRange frames)
{
    const int32_t length = documentLength();
    if (length <= 0)
        return;
    // The own range goes first. If the time line ends up where it already was, that range would
    // otherwise still be valid and hide the one set here.
    m_ownFrames = FrameRange();
    const int32_t span = std::clamp(frames.length(), std::max(1, m_columns), length);
    // A range beyond an end is moved back, not cut: in a document of 48000 frames 47000 to 49000
    // becomes 46000 to 48000.
    const int32_t start = std::clamp(frames.start, 0, length - span);
    m_handle.setViewRange(FrameRange(start, start + span));
    layoutRecord();
    updateViews();
}

bool WindowViewSession::primaryFrequencyVertical()
{
    // The first view draws the spectrum in the spectrum-only mode.
    const Options::KalventGraphOptions& o = options();
    return o.analyzerDisplayMode == 1 ? o.windowLayout.spectrumFrequencyVertical
                                      : o.windowLayout.spectrogramFrequencyVertical;
}

int WindowViewSession::primaryFrequencyAxis()
{
    return options().analyzerDisplayMode == 1 ? 1 : 0;
}

void WindowViewSession::layoutSpectrogram(int width, int height)
{
    if (width <= 0 || height <= 0)
        return;
    // A vertical frequency axis runs along the height and time along the width; a horizontal one
    // the other way round, time running downwards.
    const bool vertical = primaryFrequencyVertical();
    const int frequencyPixels = vertical ? height : width;
    FileSessionViewData& data = m_handle.viewData();
    // The axis is inverted exactly when it is vertical, since pixels count downwards while
    // frequency rises. Recomputing only on a real change keeps a resize along the time axis from
    // discarding all columns.
    if (data.drawTables.axis(0).pixelLength() != frequencyPixels || data.drawTables.axis(0).isInverted() != vertical) {
        data.drawTables.setFrequencyAxisPixels(frequencyPixels, vertical, 0);
        m_record.requestUpdate(FreqViewRequestRecord::kFullRecompute);
    }
    // A range asked of the spectrogram before its first layout (a view applied to a window whose
    // views were not laid out yet) is shown once the layout knows the columns, unless the time
    // line's range fitted to them is that range.
    const double secondsPerFrame = data.timeLine().secondsPerFrame();
    // Must be worked out before m_columns is set and layoutRecord runs: the first ends the state
    // it tests for, the second overwrites the seconds it reads.
    const bool asked
        = m_columns <= 0 && secondsPerFrame > 0.0 && data.spectrogramEndSec > data.spectrogramStartSec;
    const FrameRange askedFrames = asked
        ? FrameRange(int32_t(std::lround(data.spectrogramStartSec / secondsPerFrame)),
            int32_t(std::lround(data.spectrogramEndSec / secondsPerFrame)))
        : FrameRange();
    m_columns = vertical ? width : height;
    data.laidOut = true;
    layoutRecord();
    const FrameRange shown = m_record.visibleFrames();
    const int32_t column = std::max<int32_t>(1, m_record.framesPerColumn);
    // Less than a column of difference comes from the whole-column layout and is no reason to
    // leave the time line's range.
    if (asked
        && (std::abs(askedFrames.start - shown.start) > column
            || std::abs(askedFrames.end - shown.end) > column)) {
        showOwnFrames(askedFrames);
        return;
    }
    updateViews();
}

void WindowViewSession::layoutSpectrum(int width, int height)
{
    const bool frequencyVertical = options().windowLayout.spectrumFrequencyVertical;
    const int length = frequencyVertical ? height : width;
    if (length <= 0)
        return;
    // The spectrum has axis 1 to itself, so its size changes neither the spectrogram's axis 0 nor
    // the number of time columns.
    m_handle.viewData().drawTables.setFrequencyAxisPixels(length, frequencyVertical, 1);
    m_handle.viewData().laidOut = true;
    updateViews();
}

int32_t WindowViewSession::analysisFrame() const
{
    // An analysis cursor, when set, wins over the playback cursor. With neither set the frame is
    // 0, so the result is not negative.
    return m_analysisCursor >= 0 ? m_analysisCursor : std::max(0, m_handle.playbackCursor());
}

FileSession* WindowViewSession::fileSession()
{
    return &m_handle;
}

FrameRange WindowViewSession::selection() const
{
    return m_handle.selection();
}

bool WindowViewSession::playbackCursorHidden() const
{
    return m_handle.playbackCursor() < 0;
}

int32_t WindowViewSession::laneCursorFrame() const
{
    return m_handle.playbackCursor();
}

int32_t WindowViewSession::playbackCursorFrame() const
{
    return m_handle.playbackCursor();
}

void WindowViewSession::broadcastUICursor(
    const UICursorListener* sender, int flags, double value, int row, double level)
{
    m_handle.viewData().broadcastUICursor(sender, flags, value, row, level);
}

bool WindowViewSession::lockSelection() const
{
    return m_handle.document().engine().getOptions().lockSelection2;
}

int WindowViewSession::minSelectionSizePx() const
{
    return m_handle.document().engine().getOptions().minSelectionSizePx;
}

void WindowViewSession::setCursorPosition(int32_t frame, bool reset, bool restart, bool notify)
{
    // The document length itself is allowed, which places the cursor just behind the last frame.
    frame = std::clamp(frame, 0, documentLength());
    // A cursor placed by the user ends a range the user fixed: the views follow again.
    m_record.synchronizeReticule();
    AppEngine& e = engine();
    // The drag states place the cursor with notify on: the cursor carries the scrubbing flag, so
    // that the video follows it with fast seeks until it settles.
    const bool scrubbing = notify;
    // The engine's time line is the active window's; another window keeps its own.
    if (e.getActiveSession() == &m_handle) {
        e.setCursorPosition(frame, reset, restart, scrubbing);
    } else {
        // This branch has no use for restart, since playback belongs to the engine; a reset only
        // clears this window's selection.
        m_handle.setPlaybackCursor(frame, scrubbing);
        if (reset)
            m_handle.setSelection(FrameRange());
    }
    if (notify)
        updateViews();
}

void WindowViewSession::notifyCursorMoved(int)
{
    if (engine().getActiveSession() == &m_handle)
        engine().notifyCursorMoved();
    updateViews();
}

void WindowViewSession::setSelection(const FrameRange& range, int edgeCode, int32_t margin, bool notify)
{
    const int32_t length = documentLength();
    // The ends may come in reverse, as from a drag to the left: 900 to 200 becomes 200 to 900.
    FrameRange clamped(std::clamp(std::min(range.start, range.end), 0, length),
        std::clamp(std::max(range.start, range.end), 0, length));
    // Empty ranges at different places, such as 500 to 500, all become the default range, so that
    // comparing selections does not tell them apart.
    if (clamped.isEmpty())
        clamped = FrameRange();
    AppEngine& e = engine();
    // The engine keeps the active window's selection (and its playback range); its rules apply.
    if (e.getActiveSession() != &m_handle)
        m_handle.setSelection(clamped);
    else if (clamped.isEmpty())
        e.clearSelection(notify);
    else
        e.setSelection(clamped, notify);
    m_record.selection = selection();
    // Read back instead of using the range asked for, because the engine may have applied rules of
    // its own.
    clamped = m_record.selection;
    // Keep the moved edge margin frames inside the view.
    if (edgeCode != 0 && !clamped.isEmpty()) {
        // An edge code below 0 is the start, above 0 the end, and 0 leaves the view alone. With
        // 1000 to 2000 visible, a margin of 50 and the end at 1980, the view moves to 1030 to 2030
        // and keeps its length.
        const FrameRange frames = visibleFrames();
        const int32_t edge = edgeCode < 0 ? clamped.start : clamped.end;
        if (edge - margin < frames.start)
            setVisibleFrames(FrameRange(edge - margin, edge - margin + frames.length()));
        else if (edge + margin > frames.end)
            setVisibleFrames(FrameRange(edge + margin - frames.length(), edge + margin));
    }
    repaintViews();
}

void WindowViewSession::scrollTime(int pixels)
{
    const FrameRange frames = visibleFrames();
    // Pixels are turned into frames by the record's scale: 10 pixels at 125 frames per column show
    // the range 1250 frames earlier. At the ends setVisibleFrames holds the range inside the
    // document.
    const int32_t shift = pixels * std::max<int32_t>(1, m_record.framesPerColumn);
    setVisibleFrames(FrameRange(frames.start - shift, frames.end - shift));
}

bool WindowViewSession::stateAllowsSeek() const
{
    return !engine().isRecording();
}

void WindowViewSession::moveCursorWhilePlaying(int32_t, int32_t, int32_t frame, bool reset)
{
    // A jump, not a drag: the video seeks exactly.
    setCursorPosition(frame, reset, true, false);
    updateViews();
}

void WindowViewSession::clampPasteRange()
{
    const FrameRange current = selection();
    const FrameRange clamped = current.intersection(FrameRange(0, documentLength()));
    // Called only when the selection reached outside the document. The edge code 0 keeps the view
    // from scrolling along.
    if (clamped != current)
        setSelection(clamped, 0, 0, false);
}

void WindowViewSession::updateViews()
{
    // Settings come before the layout, the layout before the event manager's update, and the
    // repaint last. Most changes to the record elsewhere only leave a request there and count on
    // this pass to carry it out.
    configureAnalysis();
    // The view range may have moved elsewhere (the engine, the wave view): the setters change
    // nothing when the values are the same.
    layoutRecord();
    m_record.selection = selection();
    // The spectrum follows the analysis frame also where the time line told the record nothing of
    // a moved cursor.
    if (analysisFrame() != m_spectrumFrame) {
        // Remembering the frame makes the request once for each move, not in every pass.
        m_spectrumFrame = analysisFrame();
        m_record.requestUpdate(FreqViewRequestRecord::kPlaybackCursor);
    }
    m_events->setRecording(m_handle.document().recordsTake());
    // The wave models must be ready before the manager's update, which works on them too.
    m_waveSession->prepare(false);
    m_events->update(false);
    repaintViews();
}

void WindowViewSession::endRangeDrag()
{
    const int32_t cursor = m_handle.playbackCursor();
    const FrameRange shown = m_record.visibleFrames();
    // A range that still holds the cursor goes on following it; one dragged away from it is
    // frozen, so that the cursor does not pull the view back. The end frame counts as inside, and
    // a hidden cursor at -1 leads to freezing. During recording the view follows in either case.
    if (engine().isRecording() || (cursor >= shown.start && cursor <= shown.end))
        m_record.synchronizeReticule();
    else
        m_record.freezeFreqViewRange();
}

int WindowViewSession::currentPitchNote() const
{
    return m_events->currentPitchNote();
}

void WindowViewSession::markCurrentPitchNote()
{
    const int note = currentPitchNote();
    // Option changes and pitch notifications both arrive here, so an unchanged note must not
    // trigger another round of marking.
    if (note == m_markedPitchNote)
        return;
    // Stored even when no guide session exists; the test below avoids creating one just to tell it
    // about a note.
    m_markedPitchNote = note;
    if (m_guideSession)
        m_guideSession->notifyPitchNoteChanged();
}

void WindowViewSession::notifyMidiInputSources(const void*, int notification)
{
    // Only the change of pitch note matters here; the other notifications are ignored.
    if (notification == MidiInputSourceNotifier::kPitchNoteChanged)
        markCurrentPitchNote();
}

void WindowViewSession::clearAnalysisCursor()
{
    // Without an analysis cursor there is nothing to clear, and the request for a new spectrum is
    // saved.
    if (m_analysisCursor < 0)
        return;
    setAnalysisCursorFrame(-1);
}

void WindowViewSession::setAnalysisCursorFrame(int32_t frame)
{
    // All negative frames are stored as -1, the mark for no analysis cursor; analysisFrame then
    // falls back to the playback cursor.
    m_analysisCursor = frame < 0 ? -1 : std::min(frame, documentLength());
    // The manager asks for the spectrum at the analysis frame and announces the analysis cursor.
    m_spectrumFrame = analysisFrame();
    // m_spectrumFrame was set just above, so the next updateViews finds no difference and does not
    // ask for the same spectrum again.
    m_record.requestUpdate(FreqViewRequestRecord::kPlaybackCursor);
    m_events->update(false);
}

void WindowViewSession::analysisCursorChanged(int32_t frame)
{
    // The window's video follows the analysis cursor while the document stands still.
    auto* factory = dynamic_cast<WindowViewFactory*>(GraphViewFactory::current());
    if (WindowVideoSession* video = factory ? factory->videoViews().existingSession(m_handle) : nullptr)
        video->analysisCursorMoved(frame);
}

Options::KalventGraphOptions& WindowViewSession::options()
{
    return engine().getOptions();
}

const LinLogConverter& WindowViewSession::frequencyAxis(int index) const
{
    return m_handle.viewData().drawTables.axis(index);
}

std::unique_ptr<DeviceContext> WindowViewSession::makeDrawingContext(const LinLogConverter& axis) const
{
    auto context = std::make_unique<DeviceContextQt>(axis, nullptr);
    context->useInterfaceFonts();
    return context;
}

int WindowViewSession::sampleRate() const
{
    return m_handle.document().analysisSource().getSampleRate();
}

const FrameNumberFormatter* WindowViewSession::timeFormatter() const
{
    return &m_handle.document().frameNumberFormatter();
}

void WindowViewSession::setPointerShape(int shape)
{
    setWindowUICursor(RhiMdiParentWindow::instance(), shape);
}

HoverCursorInfo* WindowViewSession::hoverReadout()
{
    // Goes through the wave session's record, so all views of the window write to and read from
    // the same readout.
    return &waveSession().hoverCursorInfo();
}

MainApp* WindowViewSession::mainApp()
{
    return engine().getMainApp();
}

void WindowViewSession::addUICursorListener(UICursorListener* listener)
{
    m_handle.viewData().addUICursorListener(listener);
}

void WindowViewSession::removeUICursorListener(UICursorListener* listener)
{
    m_handle.viewData().removeUICursorListener(listener);
}

void WindowViewSession::addFileMarkerListener(FileMarkerListener* listener)
{
    engine().addFileMarkerListener(listener);
}

void WindowViewSession::removeFileMarkerListener(FileMarkerListener* listener)
{
    engine().removeFileMarkerListener(listener);
}

void WindowViewSession::tellAllUICursorListeners(int flags, double value, int row, double level)
{
    m_handle.viewData().broadcastUICursor(nullptr, flags, value, row, level);
}

bool WindowViewSession::hasViewListener() const
{
    return m_handle.viewListener() != nullptr;
}

void WindowViewSession::zoomTime(int delta, double anchorPosition, bool wheelFlag, double seconds)
{
    const int rate = sampleRate();
    const int32_t length = documentLength();
    if (rate <= 0 || length <= 0 || delta == 0 || !std::isfinite(seconds))
        return;
    // Rounded and clamped as a double before the cast, so a large time cannot overflow the frame
    // number. At 48000 Hz 1.5 seconds give frame 72000.
    const auto frame = static_cast<int32_t>(std::clamp(std::round(seconds * rate), 0.0, double(length)));
    if (wheelFlag) {
        // One wheel step of 120 gives a factor of about 0.909 and so zooms in; -120 gives 1.1 and
        // zooms out, -240 gives 1.21.
        zoomTimeAround(frame, std::pow(1.1, delta / -120.0));
        return;
    }
    TimeZoomGesture::View view;
    view.frames = visibleFrames();
    view.columns = std::max(1, m_columns);
    view.framesPerColumn = std::max<int32_t>(1, view.frames.length() / view.columns);
    view.documentFrames = length;
    FrameRange next;
    // The gesture object works out the next range from the current view; when it gives none, the
    // view stays as it is.
    if (!m_timeZoom.step(view, anchorPosition, frame, delta, next))
        return;
    setVisibleFrames(next);
    // setVisibleFrames may have moved or limited the range, so the gesture is told what is really
    // visible and not what it proposed.
    m_timeZoom.shown(visibleFrames());
}

void WindowViewSession::zoomTimeAround(int32_t frame, double factor)
{
    const int32_t length = documentLength();
    const FrameRange frames = visibleFrames();
    if (length < 1 || frames.isEmpty())
        return;
    const double visible = frames.length();
    // At least 100 frames stay visible, but the document length is applied last and wins: a
    // document of 60 frames gives a span of 60.
    const int64_t span = std::min<int64_t>(std::max<int64_t>(std::llround(factor * visible), 100), length);
    // Keeps the frame at the same relative place. Frame 3000 in 2000 to 4000 with factor 0.5 gives
    // a span of 1000 and a start of 2500. Near an end of the document the clamp wins and the frame
    // shifts within the view.
    const int64_t start = std::clamp<int64_t>(
        int64_t(frame) - std::llround(double(int64_t(frame) - frames.start) / visible * double(span)), 0,
        length - span);
    setVisibleFrames(FrameRange(static_cast<int32_t>(start), static_cast<int32_t>(start + span)));
}

void WindowViewSession::zoomTimeAt(int32_t frame, int delta)
{
    const int rate = sampleRate();
    if (rate <= 0 || documentLength() <= 0)
        return;
    // Exact steps of 120 take the factor of two below and 0 centres the view. Other amounts zoom
    // smoothly: 60 gives a factor of about 0.953.
    if (delta != 0 && std::abs(delta) != 120) {
        zoomTimeAround(frame, std::pow(1.1, delta / -120.0));
        return;
    }
    // The record starts from the range shown now.
    layoutRecord();
    const FrameRange frames = visibleFrames();
    // The product before and after the record's zoom shows whether the record could still change
    // its scale.
    const int32_t before = m_record.framesPerColumn * m_record.columnCount;
    if (delta > 0)
        m_record.zoomIn(frame);
    else if (delta < 0)
        m_record.zoomOut(frame);
    else
        m_record.centreOn(frame);
    const int32_t span = m_record.framesPerColumn * m_record.columnCount;
    if (delta == 0) {
        // The record has chosen the columns around the frame; they are turned back into frames so
        // that the time line follows.
        const int32_t start = m_record.requestedColumns.start * m_record.framesPerColumn;
        setVisibleFrames(FrameRange(start, start + span));
        return;
    }
    if (span == before || frames.isEmpty()) {
        // The zoom is at its limit: the record goes back to the range shown.
        layoutRecord();
        return;
    }
    // The record's zoom is whole frames per column; the view range is finer: it takes the exact
    // factor of two, keeping frame at its place in the view.
    const double factor = delta > 0 ? 0.5 : 2.0;
    // With 2000 to 4000 visible and frame 3000, zooming in starts at 2500 and ends at 3500, and
    // zooming out goes from 1000 to 5000 before setVisibleFrames limits it to the document.
    const double start = frame - (frame - frames.start) * factor;
    setVisibleFrames(FrameRange(int32_t(std::lround(start)), int32_t(std::lround(start + frames.length() * factor))));
}

void WindowViewSession::setFrequencyRange(const LinLogConverter& axis)
{
    m_handle.viewData().drawTables.setFrequencyAxis(axis);
    m_record.requestUpdate(FreqViewRequestRecord::kFullRecompute);
    updateViews();
    // The engine keeps the one frequency range of the program: the other windows, the toolbar's
    // range and the settings follow it, and a change of scale mode starts from it.
    engine().commitFrequencyRangeChange(axis);
}

void WindowViewSession::zoomFrequency(int axisIndex, double pivotPixel, int delta)
{
    // The engine zooms every window's axis from where its wheel gesture began, 1.1 per notch.
    engine().zoomFrequencyRange(frequencyAxis(axisIndex), pivotPixel, pivotPixel, delta);
}

void WindowViewSession::scrollFrequency(int axisIndex, double pixels)
{
    // Works on a copy, so the window's axis changes only through setFrequencyRange, and only when
    // the scroll reports success.
    LinLogConverter axis = frequencyAxis(axisIndex);
    if (axis.scrollByPixels(pixels))
        setFrequencyRange(axis);
}

void WindowViewSession::zoomIntensity(bool normalized, double pivotDb, double pixel, double extent, int delta)
{
    // A reference into the engine's options, not a copy: after the engine's zoom the same fields
    // hold the new range, which the record then takes.
    const Options::AnalyzerData& analysis = options().analyzerData;
    engine().zoomIntensityRange(normalized, pivotDb, pixel, delta, extent);
    m_record.setColorMapRange(analysis.colorMapTop, analysis.colorMapRange);
    updateViews();
}

void WindowViewSession::bumpUpdateGeneration()
{
    engine().bumpUpdateGeneration();
}

void WindowViewSession::repaintViews()
{
    // Repaints without looking at the record or the models. setSelection relies on this when
    // nothing but the drawn selection changed; callers that altered the record need updateViews.
    for (RhiChildWindow* view : m_views)
        view->update();
}
