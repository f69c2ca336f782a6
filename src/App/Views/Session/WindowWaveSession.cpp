/*
 * Serves the wave views and the time ruler of one document window, passing most of their queries
 * and gestures on to the window session, its document or its event manager. Wave data runs from
 * the document's stores through the summaries into the outputs that the views draw from. prepare()
 * keeps that chain current: it matches the summary to the store, then the lane outputs to the
 * document's lanes, and only then requests a full update of the wave and ruler inputs. The lane
 * lookups are bounded by m_laneCount, the count at the last rebuild, while laneCount() asks the
 * document each time.
 */
#include "App/Views/Session/WindowWaveSession.h"

#include "Analysis/Updates/TimeRulerEventManager.h"
#include "App/Views/Session/WindowViewSession.h"
#include "AudioFiles/Formats/AudioFormatCodes.h"
#include "AudioFiles/Formats/FrameNumberFormatter.h"
#include "AudioFiles/Store/FileManager.h"
#include "AudioFiles/Store/NoteSliderLines.h"
#include "Core/Listeners/CustomUIListenerList.h"
#include "Engine/Facade/AppEngine.h"
#include "Engine/Facade/MainApp.h"
#include "Markers/Timeline/TimeRulerMarkers.h"
#include "Rhi/Overlay/LaneHeaderModel.h"
#include "Rhi/Window/RhiMdiParentWindow.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Session/Document/SessionHandle.h"
#include "Session/Loading/NoteSliderPart.h"
#include "Session/MainWindows/FileSessionManager.h"
#include "Settings/Analyzer/AnalyzerDisplayMode.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Views/Frequency/Atlas/StatusbarSource.h"
#include "Views/Time/WaveView/WaveViewBase.h"
#include "Widgets/Cursors/UICursor.h"

#include <QGuiApplication>

#include <algorithm>
#include <cmath>

namespace {

// Prefers the summary the document holds, so that its windows share one. When the document has
// none, or one of another type, a summary over the primary store is built into own, which then has
// to outlive the returned pointer.
WaveViewData* documentSummary(FileSessionImplementation& document, std::unique_ptr<StoreWaveSummary>& own)
{
    if (auto* shared = dynamic_cast<StoreWaveSummary*>(document.waveSummary()))
        return &shared->data();
    own = std::make_unique<StoreWaveSummary>(document.primaryStore());
    return &own->data();
}

}

// The initialisers rely on the declaration order in the header: m_ownSummary comes before
// m_summary, so it is already constructed when documentSummary() fills it. Declared the other way
// round, its own construction would follow and lose the new summary, leaving m_summary dangling.
WindowWaveSession::WindowWaveSession(WindowViewSession& window)
    : m_window(window)
    , m_summary(documentSummary(window.handle().document(), m_ownSummary))
    , m_output(m_summary)
    , m_laneModels(*this)
{
    // The summary takes the store's channels before any output is pointed at one of those
    // channels.
    matchSummaryToStore();
    rebuildLaneOutputs();
    m_input.setAvailableWidth(0, laneCount() > 1, true);
    if (TimeRulerMarkers* markers = m_window.timeRulerMarkers())
        markers->bindWaveInput(&m_input);
}

WindowWaveSession::~WindowWaveSession()
{
    // The markers hold a pointer to m_input, a member of this session, so it is withdrawn before
    // the member is destroyed.
    if (TimeRulerMarkers* markers = m_window.timeRulerMarkers())
        markers->bindWaveInput(nullptr);
}

void WindowWaveSession::matchSummaryToStore()
{
    // The summary's channels are the store's, set before it starts. A summary the document read
    // from its peak cache file matches already.
    StoreWaveSummary::matchStore(*m_summary, m_window.handle().document().primaryStore());
}

WaveViewData* WindowWaveSession::summaryOfLane(int lane)
{
    // Tracks count from 0, so 1 is the second track. If the document has no second summary of the
    // expected type, the lane falls back to the primary one and the result is never null.
    if (trackOfLane(lane) == 1) {
        if (auto* second = dynamic_cast<StoreWaveSummary*>(m_window.handle().document().secondWaveSummary()))
            return &second->data();
    }
    return m_summary;
}

void WindowWaveSession::rebuildLaneOutputs()
{
    // The views keep the outputs they were made with: outputs are added for new lanes and never
    // freed while the session lives, so that a document whose length or channels change does not
    // leave a view with a freed output.
    const int lanes = laneCount();
    // The vector only grows. Going from 4 lanes to 2 leaves 4 outputs here and sets m_laneCount to
    // 2, which is why lookups test m_laneCount and not the vector's size.
    while (int(m_laneOutputs.size()) < lanes)
        m_laneOutputs.push_back(std::make_unique<WaveViewModelOutput>(m_summary));
    // Has to come before the loop below, which reaches the ruler's lane models through
    // rulerLaneOutput().
    m_laneModels.rebuildLanes(this);
    m_laneCount = lanes;
    // Each lane draws its own track: the second track's lanes its summary, over the second
    // track's place on the document's time line.
    m_output.setSummary(summaryOfLane(0));
    // A negative channel from the document is drawn as channel 0.
    m_output.setChannel(std::max(0, channelOfLane(0)));
    for (int lane = 0; lane < lanes; ++lane) {
        // Every lane has two outputs, one for the wave view and one for the time ruler; both get
        // the same summary and channel.
        for (WaveViewModelOutput* output : { m_laneOutputs[size_t(lane)].get(), rulerLaneOutput(lane) }) {
            output->setSummary(summaryOfLane(lane));
            output->setChannel(std::max(0, channelOfLane(lane)));
        }
    }
}

WaveViewModelOutput* WindowWaveSession::rulerLaneOutput(int lane) const
{
    // The lane view models hold the outputs that createModel made.
    return static_cast<WaveViewModelOutput*>(&m_laneModels.model(m_laneModels.firstLaneIndex() + lane));
}

std::unique_ptr<LaneWaveModel> WindowWaveSession::createModel()
{
    // rulerLaneOutput() casts the lane models back to WaveViewModelOutput without a check, so this
    // has to go on making exactly that type or one derived from it.
    return std::make_unique<WaveViewModelOutput>(m_summary);
}

void WindowWaveSession::prepare(bool force)
{
    // An empty view range stands for the whole document: with a length of 1000 frames it becomes 0
    // to 1000. The comparison with the last shown frames is made after this substitution.
    FrameRange frames = m_window.handle().viewRange();
    const int32_t length = m_window.documentLength();
    if (frames.isEmpty())
        frames = FrameRange(0, length);
    // Nothing is recomputed while both the frames and the length are as last shown. Audio edited
    // in place changes neither, so the caller has to pass force for it. Both remembered values
    // start at -1, so the first call gets through for any real length.
    if (!force && frames == m_shownFrames && length == m_shownLength)
        return;
    // The ruler shows the whole document again when its length changed; otherwise it keeps the
    // range the user or the box gave it.
    const bool lengthChanged = length != m_shownLength;
    // The ruler reads m_shownFrames through viewRange(), so from here on it sees the new frames.
    m_shownFrames = frames;
    m_shownLength = length;
    // The summary follows the store: a store that grew, shrank or changed channels is summarised
    // anew. Another window of the document may have done so: the lanes follow in any case.
    matchSummaryToStore();
    rebuildLaneOutputs();
    // A document that grows from 1000 to 1500 frames puts the ruler back to 0 to 1500, even if it
    // was showing 200 to 400. With the length unchanged, 200 to 400 stays.
    if (lengthChanged || m_ruler.frameRange().isEmpty())
        m_ruler.setFrameRange(FrameRange(0, m_shownLength));
    // Every column is computed anew from the summary.
    m_input.requestUpdate(0);
    m_ruler.requestUpdate(0);
}

bool WindowWaveSession::selectionColumns(double& start, double& end)
{
    // On a false result start and end are left untouched, so callers must test it before using
    // them. On success the call also changes m_output, whose frame range is set to the selection.
    const FrameRange selected = selection();
    const double framesPerColumn = m_output.framesPerColumn();
    if (selected.isEmpty() || framesPerColumn <= 0.0 || m_output.columnRange().isEmpty())
        return false;
    m_output.setFrameRange(true, selected, framesPerColumn);
    // The output counts columns from the wave area, while callers measure from the view's left
    // edge. With a margin of 30, a selection starting at column 100 gives a start of 130.
    const int margin = m_output.isLaneHeaderShown() ? WaveViewModelInput::laneMargin() : 0;
    start = m_output.frameColumnStart() + margin;
    end = m_output.frameColumnEnd() + margin;
    return true;
}

FileSession* WindowWaveSession::fileSession()
{
    return m_window.fileSession();
}

FreqViewRequestRecord& WindowWaveSession::freqViewModelInput()
{
    return m_window.freqViewModelInput();
}

FrameRange WindowWaveSession::selection() const
{
    return m_window.selection();
}

bool WindowWaveSession::playbackCursorHidden() const
{
    return m_window.playbackCursorHidden();
}

int32_t WindowWaveSession::laneCursorFrame() const
{
    return m_window.laneCursorFrame();
}

int32_t WindowWaveSession::playbackCursorFrame() const
{
    return m_window.playbackCursorFrame();
}

void WindowWaveSession::broadcastUICursor(
    const UICursorListener* sender, int flags, double value, int row, double level)
{
    m_window.broadcastUICursor(sender, flags, value, row, level);
}

bool WindowWaveSession::lockSelection() const
{
    return m_window.lockSelection();
}

int WindowWaveSession::minSelectionSizePx() const
{
    return m_window.minSelectionSizePx();
}

const NoteSliderLines* WindowWaveSession::noteSliderLines() const
{
    const NoteSliderPart* sliders = m_window.handle().document().sliders();
    // Null when there are no sliders, when they hold no note sequence yet, or when the slider part
    // does not also implement NoteSliderLines.
    if (!sliders || !sliders->hasNoteSequence())
        return nullptr;
    return dynamic_cast<const NoteSliderLines*>(sliders);
}

LinLogConverter WindowWaveSession::noteFrequencyAxis() const
{
    return m_window.frequencyAxis(0);
}

void WindowWaveSession::freezeFreqViewRange()
{
    m_window.setFollowState(0);
    m_window.freezeRange();
}

void WindowWaveSession::setFollowState(int state)
{
    m_window.setFollowState(state);
}

void WindowWaveSession::setCursorSource(int source)
{
    m_window.setCursorSource(source);
}

void WindowWaveSession::setCursorPosition(int32_t frame, bool reset, bool restart, bool notify)
{
    m_window.setCursorPosition(frame, reset, restart, notify);
}

void WindowWaveSession::notifyCursorMoved(int how)
{
    m_window.notifyCursorMoved(how);
}

void WindowWaveSession::setSelection(const FrameRange& range, int edgeCode, int32_t margin, bool notify)
{
    m_window.setSelection(range, edgeCode, margin, notify);
}

void WindowWaveSession::scrollTime(int pixels)
{
    m_window.scrollTime(pixels);
}

bool WindowWaveSession::stateAllowsSeek() const
{
    return m_window.stateAllowsSeek();
}

void WindowWaveSession::moveCursorWhilePlaying(int32_t a, int32_t b, int32_t frame, bool reset)
{
    m_window.moveCursorWhilePlaying(a, b, frame, reset);
}

void WindowWaveSession::clampPasteRange()
{
    m_window.clampPasteRange();
}

void WindowWaveSession::updateViews()
{
    m_window.updateViews();
}

void WindowWaveSession::clearAnalysisCursor()
{
    m_window.clearAnalysisCursor();
}

void WindowWaveSession::setAnalysisCursorFrame(int32_t frame)
{
    m_window.setAnalysisCursorFrame(frame);
}

WaveViewModelOutput* WindowWaveSession::laneOutputModel(int lane)
{
    // With a single lane this gives null although an output exists, so that caller has to use
    // waveViewModelOutput(). With 3 lanes, 0 to 2 are valid and 3 gives null.
    if (m_laneCount < 2 || lane < 0 || lane >= m_laneCount)
        return nullptr;
    return m_laneOutputs[size_t(lane)].get();
}

WaveViewModelOutput* WindowWaveSession::timeRulerOutputModel(int lane)
{
    // Unlike laneOutputModel(), a single lane has an output here too.
    if (lane < 0 || lane >= m_laneCount)
        return nullptr;
    return rulerLaneOutput(lane);
}

AxisMapping WindowWaveSession::timeRulerFrameMapping() const
{
    const WaveViewModelOutput* first = m_laneCount > 0 ? rulerLaneOutput(0) : nullptr;
    if (first && !first->columnRange().isEmpty())
        return first->pixelMapping();
    // Not drawn yet: the ruler's range over its width.
    AxisMapping mapping;
    const FrameRange range = m_ruler.frameRange();
    // A range of 0 to 48000 over 800 pixels gives 60 frames per pixel. The width counts as at
    // least 1, so the mapping never gets an empty pixel range before the ruler has been laid out.
    mapping.setRanges(range.start, range.end, 0.0, std::max(1, m_ruler.width()));
    return mapping;
}

void WindowWaveSession::setTimeRulerViewRange(const FrameRange& range)
{
    // The range is stored before the event manager is told, so whoever reads it in response gets
    // the new one.
    m_ruler.setFrameRange(range);
    m_window.eventManager().onTimeRulerChanged(true);
}

FrameRange WindowWaveSession::spectrogramFrames() const
{
    return m_window.freqViewModelInput().visibleFrames();
}

int32_t WindowWaveSession::selectionAnchor() const
{
    return m_window.selection().start;
}

double WindowWaveSession::secondsPerFrame() const
{
    const int rate = m_window.sampleRate();
    // A rate that is not positive gives 0.0 instead of a division by zero; times computed from it
    // are then 0 as well.
    return rate > 0 ? 1.0 / rate : 0.0;
}

bool WindowWaveSession::synchronizesReticule() const
{
    return !m_window.rangeFrozen();
}

bool WindowWaveSession::showsSpectrogram() const
{
    return !AnalyzerDisplayMode::forMode(int(m_window.options().analyzerDisplayMode)).isSpectrumOnly();
}

int WindowWaveSession::followState() const
{
    return m_window.followState();
}

int WindowWaveSession::laneCount() const
{
    // At least one lane is reported even if the document has none, so lane 0 has its outputs after
    // every rebuild.
    return std::max(1, m_window.handle().document().laneCount());
}

int WindowWaveSession::trackCount() const
{
    return m_window.handle().document().trackCount();
}

uint32_t WindowWaveSession::visibleTrackBits() const
{
    return m_window.handle().document().visibleTrackBits();
}

void WindowWaveSession::setVisibleTrackBits(uint32_t bits)
{
    m_window.handle().document().setVisibleTrackBits(bits);
}

int WindowWaveSession::trackOfLane(int lane) const
{
    return m_window.handle().document().trackOfLane(lane);
}

int WindowWaveSession::channelOfLane(int lane) const
{
    return m_window.handle().document().channelOfLane(lane);
}

WaveViewSession::Track WindowWaveSession::track(int index) const
{
    FileSessionImplementation& document = m_window.handle().document();
    // Any index other than 1 means the primary store. A missing second store yields a default
    // Track, which callers have to expect.
    const FileManager* store = index == 1 ? document.secondStore() : &document.primaryStore();
    Track t;
    if (!store)
        return t;
    t.channelCount = store->getChannelCount();
    t.channelFormat = store->getFileChannelFormat();
    t.roles = store->getChannelRoles();
    t.displayName = document.trackDisplayName(index);
    // A track's offset is kept by its stream bit.
    t.offsetText = document.trackOffsetText(int32_t(1u << index));
    return t;
}

bool WindowWaveSession::hasVideo() const
{
    return m_window.handle().hasVideo();
}

uint32_t WindowWaveSession::laneBits() const
{
    return m_window.handle().document().laneBits();
}

void WindowWaveSession::setLaneListening(int lane, bool alone)
{
    m_window.handle().document().toggleLane(lane, alone);
    m_window.updateViews();
}

// The overlay scene draws the names in the lane headers' font; measured there (on any thread) so
// that a name's place holds it whole.
int WindowWaveSession::laneNameWidth(const QString& name) const
{
    // Rounded up, since cutting 41.2 to 41 would clip the name's last pixel.
    return int(std::ceil(LaneHeaderModel::textWidth(name)));
}

double WindowWaveSession::devicePixelRatio() const
{
    // The ratio is 1.0 while no application object exists.
    return qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
}

bool WindowWaveSession::hasViewListener() const
{
    return m_window.hasViewListener();
}

QString WindowWaveSession::formatHoverTime(double seconds) const
{
    // As the time scales and the other views write it: the document's formatter, two decimals.
    return m_window.handle().document().frameNumberFormatter().formatText(2, true, seconds);
}

void WindowWaveSession::addFileMarkerListener(FileMarkerListener* listener)
{
    m_window.addFileMarkerListener(listener);
}

void WindowWaveSession::removeFileMarkerListener(FileMarkerListener* listener)
{
    m_window.removeFileMarkerListener(listener);
}

void WindowWaveSession::addUICursorListener(UICursorListener* listener)
{
    m_window.addUICursorListener(listener);
}

void WindowWaveSession::removeUICursorListener(UICursorListener* listener)
{
    m_window.removeUICursorListener(listener);
}

void WindowWaveSession::addWaveViewRangeListener(WaveViewRangeListener* listener)
{
    m_window.eventManager().addWaveViewRangeListener(listener);
}

void WindowWaveSession::removeWaveViewRangeListener(WaveViewRangeListener* listener)
{
    m_window.eventManager().removeWaveViewRangeListener(listener);
}

void WindowWaveSession::addTimeRulerListener(TimeRulerListener* listener)
{
    m_window.eventManager().addTimeRulerListener(listener);
}

void WindowWaveSession::removeTimeRulerListener(TimeRulerListener* listener)
{
    m_window.eventManager().removeTimeRulerListener(listener);
}

void WindowWaveSession::refreshStatusBar(WaveViewBase* view)
{
    if (view)
        StatusbarHost::showStatusOf(*view);
}

void WindowWaveSession::onTimeRulerChanged(int how)
{
    m_window.eventManager().onTimeRulerChanged(how != 0);
}

void WindowWaveSession::setHoverFrame(int32_t frame)
{
    m_window.setHoverFrame(frame);
}

void WindowWaveSession::zoomTime(int delta, int x, bool control, double seconds)
{
    m_window.zoomTime(delta, x, control, seconds);
}

void WindowWaveSession::zoomTimeByWheel(int delta)
{
    const FrameRange frames = m_window.freqViewModelInput().visibleFrames();
    // Around the middle of the view; no pointer position tells one gesture from the next.
    m_window.zoomTime(delta, -1.0, false, (frames.start + frames.end) / 2.0 * secondsPerFrame());
}

void WindowWaveSession::notifyCustomUIChanged()
{
    CustomUIListenerList::notifyCurrent();
}

void WindowWaveSession::requestEngineUpdate(int level)
{
    m_window.engine().requestUpdate(level, false);
}

FrameRange WindowWaveSession::freqViewMarkerRange() const
{
    // The window's own spectrogram frames come first, then the document's view range, and last the
    // frames the spectrogram shows now.
    const FrameRange own = m_window.ownSpectrogramFrames();
    if (!own.isEmpty())
        return own;
    const FrameRange range = m_window.handle().viewRange();
    return range.isEmpty() ? spectrogramFrames() : range;
}

void WindowWaveSession::setFreqViewMarkerRange(const FrameRange& range)
{
    if (!range.isEmpty())
        m_window.setVisibleFrames(range);
}

void WindowWaveSession::followFreqViewMarker()
{
    const FrameRange view = m_ruler.frameRange();
    const FrameRange box = freqViewMarkerRange();
    if (view.isEmpty() || box.isEmpty())
        return;
    const FrameRange target = TimeRulerMarkers::followingRange(view, box);
    // Setting the range notifies the event manager, so an unchanged target is dropped here.
    if (target != view)
        setTimeRulerViewRange(target);
}

void WindowWaveSession::freqViewRangeChanged(const FrameRange& range, int, int during)
{
    // Ranges reported with a nonzero during are ignored. The stored range is the one prepare()
    // reads as the frames to show.
    if (during == 0 && !range.isEmpty())
        m_window.handle().setViewRange(range);
}

void WindowWaveSession::endFreqViewRangeDrag()
{
    // The flag is cleared first, so isMarkerDragged() is already false for anything the window
    // does on ending the drag.
    m_markerDragged = false;
    m_window.endRangeDrag();
}

QWidget* WindowWaveSession::toolTipWidget() const
{
    return FileSessionManager::activeWindowWidget();
}

void WindowWaveSession::setPointerShape(int shape)
{
    // The views share the graph window's pointer: a shape holds until a view sets another.
    setWindowUICursor(RhiMdiParentWindow::instance(), shape);
}

LaneHeaderTarget* WindowWaveSession::laneHeaderTarget()
{
    return RhiMdiParentWindow::instance() ? &m_laneHeaders : nullptr;
}

bool WindowWaveSession::popupContextMenu(int menuId, QPoint position, WaveViewBase* view)
{
    MainApp* app = m_window.mainApp();
    // False means no menu was requested. The lane passed on is the last one given to
    // setContextMenuLane(), or -1 if there was none; it is not reset afterwards.
    if (!app)
        return false;
    // The wave view gives the menu's place in its own coordinates, in device pixels as its events.
    app->popupContextMenu(menuId, view ? view->mapToGlobal(position) : position, view, m_contextLane);
    return true;
}

void WindowWaveSession::selectionChangeRanges(FrameRange& first, FrameRange& second) const
{
    // Both ranges are emptied first, so without markers the caller gets two empty ranges and not
    // its old values.
    first = FrameRange();
    second = FrameRange();
    if (const TimeRulerMarkers* markers = m_window.timeRulerMarkers())
        markers->changedSelection(first, second);
}

bool WindowWaveSession::linksWaveToFreqView() const
{
    const TimeRulerMarkers* markers = m_window.timeRulerMarkers();
    // Without markers the wave counts as linked to the spectrogram, whereas playbackCursorFlag()
    // answers false in that case.
    return !markers || markers->values().linkWaveToFreqView;
}

bool WindowWaveSession::playbackCursorFlag() const
{
    const TimeRulerMarkers* markers = m_window.timeRulerMarkers();
    return markers && markers->values().cursorState;
}
