/*
 * Turns the session's range, options and lane facts into what the wave painter draws, and turns
 * mouse positions back into times, levels and header button clicks. updateSize and
 * applyAmplitudeSettings set up the amplitude axis, synchronizeRenderThread rebuilds the time
 * mapping from the lane output's columns before it paints, and the hover methods read both. The
 * header controls act as a group: views of the same kind on one pane show and hide them together,
 * with one timer running. Output columns exclude the left inset while view pixels include it, so
 * the inset is added or removed wherever the two meet.
 */
#include "Views/Time/WaveView/WaveViewBase.h"

#include "Analysis/Display/WaveViewInput.h"
#include "Core/Ui/CDPI.h"
#include "Rhi/Panes/MultiRhiWindow.h"
#include "Rhi/Window/RhiMdiParentWindow.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Views/Frequency/Atlas/HoverCursorInfo.h"
#include "Views/Time/WaveView/WaveViewInputHandler.h"
#include "Views/Time/WaveView/WaveViewModelInput.h"
#include "Views/Time/WaveView/WaveViewModelOutput.h"
#include "Views/Time/WaveView/WaveViewSession.h"

#include <QContextMenuEvent>
#include <QCursor>
#include <QToolTip>

#include <algorithm>
#include <bit>
#include <cmath>

namespace {

// Main thread only, as the context menus.
int s_contextMenuLane = -1;

double roundHalfAway(double x)
{
    return std::trunc(x >= 0.0 ? x + 0.5 : x - 0.5);
}

// Time ruler lanes use ids 6, 57, 58 and 59, and wave view lanes use 52 to 55. laneOfId,
// isTimeRulerKind and viewsOfSameKind all depend on this layout.
constexpr int kTimeRulerLane0Id = 6;
constexpr int kTimeRulerLaneOffset = 56;
constexpr int kWaveViewFirstId = 52;
constexpr int kMaxLanes = 4;
// Pixels searched to the left of the mouse; the right end of the window is exclusive.
constexpr int kPeakSearchColumns = 5;

Options::KalventGraphOptions& options()
{
    return Options::KalventGraphOptions::global();
}

// One bit per track: 3 tracks give binary 111, and zero or fewer give 0. From 32 tracks on, the
// full mask is returned directly because shifting a 32-bit value by 32 is undefined.
uint32_t trackMask(int tracks)
{
    return tracks >= 32 ? ~0u : (1u << std::max(tracks, 0)) - 1u;
}

} // namespace

// -1 means no lane: no context menu has been opened yet, or the last one came from the More
// options button.
int WaveViewBase::contextMenuLane()
{
    return s_contextMenuLane;
}

// Id 57 gives lane 1 and id 54 gives lane 2. Id 56 belongs to no lane, since the ruler of lane 0
// has id 6, and gives -1 like other unknown ids.
int WaveViewBase::laneOfId(int id)
{
    if (id == kTimeRulerLane0Id)
        return 0;
    if (id >= kTimeRulerLaneOffset + 1 && id < kTimeRulerLaneOffset + kMaxLanes)
        return id - kTimeRulerLaneOffset;
    if (id >= kWaveViewFirstId && id < kWaveViewFirstId + kMaxLanes)
        return id - kWaveViewFirstId;
    return -1;
}

WaveViewBase::WaveViewBase(WaveViewSession* session, MultiRhiWindow* pane, int id,
    WaveViewModelOutput* laneOutput, const WaveViewColourIds& colours)
    : RangedViewBase(session, pane, id)
    , m_session(session)
    , m_laneIndex(laneOfId(id))
    , m_colourIds(colours)
    , m_laneOutput(laneOutput)
{
    m_painter.setColourIds(colours.rms, colours.minMax);
    m_amplitudeAxis.setScaleMode(LinLogConverter::kLinear, false);
}

WaveViewBase::~WaveViewBase() = default;

bool WaveViewBase::backgroundColour(quint32& argb)
{
    argb = m_backgroundColour;
    return true;
}

void WaveViewBase::initialize(RhiRenderContext& ctx)
{
    m_painter.synchronize(ctx, m_useDecibels);
}

// The order matters: the inset feeds the time mapping, the overlay positions add the inset, and
// the paint frame copies the results. Without a lane output the mapping covers zero columns.
void WaveViewBase::synchronizeRenderThread(RhiRenderContext& ctx)
{
    m_leftInset = columnInset();
    const int columns = m_laneOutput ? m_laneOutput->columnCount() : 0;
    m_timeMapping.setRanges(m_rangeStart, m_rangeEnd, m_leftInset, m_leftInset + columns);
    updateOverlayPositions(false, nullptr);
    WavePaintFrame frame;
    fillPaintFrame(frame);
    m_painter.paint(ctx, frame);
}

int WaveViewBase::columnInset() const
{
    return m_laneOutput && m_laneOutput->isLaneHeaderShown() ? WaveViewModelInput::laneMargin() : 0;
}

// Gathers what the painter needs for one paint. Most values are copied, but the lane output is
// passed as a pointer and has to stay valid and unchanged while painting.
void WaveViewBase::fillPaintFrame(WavePaintFrame& frame)
{
    frame.laneIndex = m_laneIndex;
    frame.laneCount = m_session->laneCount();
    frame.leftInset = m_leftInset;
    frame.viewWidth = m_viewWidth;
    frame.viewRect = geometry();
    frame.useDecibels = m_useDecibels;
    frame.symmetric = m_symmetric;
    frame.amplitudeScale = m_amplitudeScale;
    frame.decibelMapping = m_painterDecibelCoefficients;
    frame.dbFloor = m_dbFloor;
    frame.dbRange = m_dbRange;
    frame.hoverColumn = m_hoverColumn;
    frame.hoverRow = m_hoverRow;
    frame.showsSpectrogramRange = showsSpectrogramRange();
    frame.spectrogramRangeStart = m_spectrogramRangeStart;
    frame.spectrogramRangeEnd = m_spectrogramRangeEnd;
    frame.cursorPixel = cursorPixel();
    frame.showPlaybackCursor = options().getShowPlaybackCursor();
    frame.rangeBoxLeft = m_rangeBoxLeft;
    frame.rangeBoxRight = m_rangeBoxRight;
    // The flag is atomic because the main thread switches it while this method is reached from the
    // render thread.
    frame.headerControlsVisible = m_headerControlsVisible.load();
    frame.hoveredHeaderButton = m_hoveredHeaderButton;
    frame.output = m_laneOutput;
    frame.listened = isLaneListened();
    frame.listenedAlone = isLaneListenedAlone();
    frame.header = laneHeaderLayout();
    frame.handleSize = LaneHeaderLayout::buttonSizeFor(CDPI::uiScaleFactor);
    if (frame.header.hasNameLabel)
        frame.laneName = laneName(m_laneIndex);
    // The track offset appears once per track, on the lane of its first channel.
    if (isFirstChannelOfTrack() && showsTrackInfo()) {
        frame.showsTrackOffset = true;
        frame.trackOffsetText = m_session->track(trackOfLane()).offsetText;
    }
    frame.paneIndex = pane() ? std::max(pane()->paneIndex(), 0) : 0;
    frame.headerTarget = m_session->laneHeaderTarget();
    drawNotes(frame.notes);
}

RhiChildWindowInput* WaveViewBase::createInput()
{
    return new WaveViewInputHandler(this);
}

WaveViewInputHandler* WaveViewBase::inputHandler()
{
    return static_cast<WaveViewInputHandler*>(input());
}

// The size is taken from geometry() and not from the arguments. updateSize must run first, as the
// painter is given the members it stores.
void WaveViewBase::onResize(int width, int height)
{
    (void)width;
    (void)height;
    updateSize();
    m_painter.resize(m_viewWidth, m_viewHeight, 1.0);
}

WaveViewInput& WaveViewBase::sizeModel()
{
    return m_session->waveViewModelInput();
}

void WaveViewBase::updateSize()
{
    m_viewWidth = geometry().width();
    m_viewHeight = geometry().height();
    WaveViewInput& model = sizeModel();
    // A WaveViewModelInput keeps a ring of columns, so its capacity follows the view width and is
    // set only when it differs. Other inputs just take the column count.
    if (auto* own = dynamic_cast<WaveViewModelInput*>(&model)) {
        if (own->ringCapacity() != m_viewWidth)
            own->setRingCapacity(m_viewWidth);
        own->setWidth(m_viewWidth);
        own->setAvailableWidth(m_viewWidth, own->isLaneHeaderShown(), own->wholeFramesPerColumn());
    } else {
        model.setColumns(m_viewWidth, false, false);
    }
    // The pixel size comes before the amplitude settings, which then set the axis range for the
    // new height.
    m_amplitudeAxis.setPixelSize(m_viewHeight);
    applyAmplitudeSettings();
}

// Stores the frame under the mouse and the lane before the menu opens, so that menu actions can
// find out what was clicked.
void WaveViewBase::contextMenuEvent(QContextMenuEvent* event)
{
    const int x = event->pos().x();
    const AxisMapping mapping = sourceMapping();
    m_session->setHoverFrame(static_cast<int32_t>(std::trunc(mapping.pixelToValue(x))));
    s_contextMenuLane = m_laneIndex;
    m_session->setContextMenuLane(m_laneIndex);
    m_session->popupContextMenu(contextMenuId(), event->pos(), this);
}

void WaveViewBase::gesturePanBy(int dx, int dy)
{
    m_session->scrollTime(isTimeAxisHorizontal() ? dx : dy);
}

void WaveViewBase::gesturePinchActions(int& horizontalAction, int& verticalAction)
{
    horizontalAction = 1;
    verticalAction = 1;
}

// The two actions swap places with the direction of this view's time axis; the caller's
// axisHorizontal is not consulted.
void WaveViewBase::gesturePanActions(int& first, int& second, bool axisHorizontal)
{
    (void)axisHorizontal;
    first = isTimeAxisHorizontal() ? 9 : 0;
    second = isTimeAxisHorizontal() ? 0 : 9;
}

void WaveViewBase::clearAnalysisCursor()
{
    m_session->clearAnalysisCursor();
}

// A negative pixel sets frame -1. Other pixels go through sourceMapping, which maps to frames,
// unlike m_timeMapping, which maps to seconds.
void WaveViewBase::setAnalysisCursorPixel(int x)
{
    const int32_t frame = x < 0 ? -1 : static_cast<int32_t>(std::trunc(sourceMapping().pixelToValue(x)));
    m_session->setAnalysisCursorFrame(frame);
    if (m_session->synchronizesReticule())
        m_session->updateViews();
}

// moveAnalysisCursor also decides whether the hover marker is shown, and without withY the row is
// passed as -1. The readout is computed first because the status bar and broadcastHover use its
// result. The analysis cursor goes to the mouse pixel itself, not to the peak that was found.
void WaveViewBase::setHoverPosition(QPoint p, bool moveAnalysisCursor, bool withY, bool notify)
{
    (void)notify;
    computeHoverReadout(p.x(), moveAnalysisCursor, withY ? p.y() : -1, true);
    if (m_session->synchronizesReticule())
        m_session->refreshStatusBar(this);
    if (withY)
        broadcastHover();
    if (moveAnalysisCursor)
        setAnalysisCursorPixel(p.x());
    update();
}

void WaveViewBase::resetHoverReadout(bool notify)
{
    (void)notify;
    m_hoverTime = m_timeMapping.pixelToValue(-1);
    m_hoverLevel = levelOfRow(-1);
    m_hoverColumn = -1;
    m_hoverRow = -1;
    update();
}

// Axis pixels count up from the bottom and rows count down from the top: in a view 100 pixels
// high, axis pixel 0 is row 99 and axis pixel 99 is row 0.
int WaveViewBase::rowOfAxisPixel(double pixel) const
{
    return (m_viewHeight - 1) - static_cast<int>(roundHalfAway(pixel));
}

// The reverse of rowOfAxisPixel: in a view 100 pixels high, row 0 reads axis pixel 99.
double WaveViewBase::levelOfRow(int row) const
{
    return m_amplitudeAxis.pixelToFrequency((m_viewHeight - 1) - row);
}

// Stores the time, level, column and row under the mouse and returns the column used. With the
// peak search on, the marker snaps to the highest peak near x, and the row follows from that peak
// instead of y. The time stays that of x. With withValue false the marker is hidden by a column
// and row of -1.
int WaveViewBase::computeHoverReadout(int x, bool withValue, int y, bool searchPeak)
{
    m_hoverTime = m_timeMapping.pixelToValue(x);
    if (x >= 0 && searchPeak && x < m_viewWidth && m_peakSearchEnabled && m_laneOutput) {
        const std::vector<WaveColumn>& ring = m_laneOutput->ring();
        const int size = static_cast<int>(ring.size());
        // Limits the search to columns the ring really holds. An empty ring gives 0, so the modulo
        // by size below is never reached.
        const int held = std::min(m_laneOutput->validDataColumns().length(), size);
        int found = -1;
        float best = -100000.0f;
        const int last = std::min(x + kPeakSearchColumns, m_viewWidth);
        // The window is half open and clipped to the view: x = 20 searches pixels 15 to 24, and x
        // = 2 searches 0 to 6.
        for (int c = std::max(0, x - kPeakSearchColumns); c < last; ++c) {
            const int column = c - m_leftInset;
            if (column < 0 || column >= held)
                continue;
            // The oldest slot need not be index 0: with offset 7 and size 10, column 5 is in slot
            // 2.
            const WaveColumn& record
                = ring[static_cast<std::size_t>((m_laneOutput->ringOffset() + column) % size)];
            if (record.firstFrame < 0)
                continue;
            // The strict comparison keeps the leftmost of equal peaks.
            if (record.peakDb > best) {
                best = record.peakDb;
                found = c;
            }
        }
        // No usable column lies nearby, so the marker stays at the mouse position.
        if (found < 0) {
            m_hoverColumn = withValue ? x : -1;
            m_hoverRow = withValue ? y : -1;
            return x;
        }
        m_hoverLevel = best;
        const int row = rowOfAxisPixel(m_amplitudeAxis.frequencyToPixel(best));
        m_hoverColumn = withValue ? found : -1;
        m_hoverRow = withValue ? row : -1;
        return found;
    }
    m_hoverLevel = levelOfRow(y);
    m_hoverColumn = withValue ? x : -1;
    m_hoverRow = withValue ? y : -1;
    return x;
}

HoverCursorInfo* WaveViewBase::hoverCursorInfo()
{
    return &m_session->hoverCursorInfo();
}

void WaveViewBase::fillHoverCursorInfo(HoverCursorInfo& info)
{
    info.time = m_hoverTime;
    if (m_hoverTime >= 0.0)
        info.timeText = m_session->formatHoverTime(m_hoverTime);
    // Only levels below 0 get a label, and only while the level readout is on; otherwise the old
    // text is removed.
    if (m_hoverLevel < 0.0 && m_showLevelReadout)
        formatDecibelLabel(info, m_hoverLevel);
    else
        info.levelText.clear();
}

void WaveViewBase::updateOverlayPositions(bool force, const AxisMapping* mapping)
{
    updateCursorPixel(force, mapping);
    if (showsSpectrogramRange() && m_laneOutput) {
        // The range is handed to the output first, and its start and end columns are read
        // afterwards. Adding the inset turns them into view pixels.
        m_laneOutput->setFrameRange(true, m_session->spectrogramFrames(), m_laneOutput->framesPerColumn());
        m_spectrogramRangeStart = m_laneOutput->frameColumnStart() + m_leftInset;
        m_spectrogramRangeEnd = m_laneOutput->frameColumnEnd() + m_leftInset;
    } else {
        // -1 marks the range as not shown.
        m_spectrogramRangeStart = -1.0;
        m_spectrogramRangeEnd = -1.0;
    }
}

void WaveViewBase::customUIChanged()
{
    m_backgroundColour = WaveViewPainter::opaqueArgb(m_colourIds.background);
    m_symmetric = options().windowLayout.symmetricWaveform;
    m_useDecibels = options().windowLayout.waveformUseDB;
    m_painter.setColourIds(m_colourIds.rms, m_colourIds.minMax);
    // Comes last because it reads the decibel and symmetric settings stored above.
    applyAmplitudeSettings();
}

// Sets the amplitude axis and the painter's scaling together so that the hover readout agrees with
// the drawing. In linear mode a maximum of 0.5 gives a scale of 2 and an axis from 0 to 0.5, or
// from -0.5 to 0.5 when symmetric. A maximum of zero or less leaves the scale at 1.
void WaveViewBase::applyAmplitudeSettings()
{
    sizeModel().requestUpdate(0);
    if (!m_useDecibels) {
        const double m = options().maxAmplitude;
        m_amplitudeScale = m > 0.0 ? float(1.0 / m) : 1.0f;
        m_amplitudeAxis.setRange(false, m_symmetric ? -m : 0.0, m);
        return;
    }
    m_dbFloor = options().dbFloor;
    m_dbRange = options().dbRange;
    // A floor of -90 and a range of 90 span -90 to 0. The symmetric setting goes into the
    // painter's mapping only; the axis is not mirrored.
    computeWaveDecibelMapping(
        m_painterDecibelCoefficients, m_symmetric, float(m_dbFloor), float(m_dbFloor + m_dbRange));
    m_amplitudeAxis.setRange(false, m_dbFloor, m_dbFloor + m_dbRange);
}

// Refuses positions on or left of the inset and beyond the right edge. The session gets the column
// without the inset, along with the time under the mouse.
bool WaveViewBase::wheelZoomAt(int modifiers, int delta, int x)
{
    if (x <= m_leftInset || x >= m_viewWidth)
        return false;
    const double t = m_timeMapping.pixelToValue(x);
    m_session->zoomTime(delta, x - m_leftInset, (modifiers & Qt::ControlModifier) != 0, t);
    return true;
}

// Lane header controls.

bool WaveViewBase::isTimeRulerKind() const
{
    // The wave view ids 52 to 55 lie below the offset of 56, so a simple comparison separates the
    // kinds.
    return id() == kTimeRulerLane0Id || id() > kTimeRulerLaneOffset;
}

// Collects the existing views of the lanes whose ids are of this view's kind. The cast drops ids
// with no child window or with one of another type. Without a pane the list holds this view alone,
// so callers still have something to work on.
std::vector<WaveViewBase*> WaveViewBase::viewsOfSameKind() const
{
    std::vector<WaveViewBase*> views;
    MultiRhiWindow* owner = pane();
    if (!owner) {
        views.push_back(const_cast<WaveViewBase*>(this));
        return views;
    }
    for (int lane = 0; lane < kMaxLanes; ++lane) {
        const int laneId = isTimeRulerKind() ? (lane == 0 ? kTimeRulerLane0Id : lane + kTimeRulerLaneOffset)
                                             : kWaveViewFirstId + lane;
        if (auto* view = dynamic_cast<WaveViewBase*>(owner->childWindowById(laneId)))
            views.push_back(view);
    }
    return views;
}

int WaveViewBase::trackOfLane() const
{
    return m_laneIndex < 0 ? -1 : m_session->trackOfLane(m_laneIndex);
}

// A view without a lane counts as listened. With lane bits 101 in binary, lanes 0 and 2 are
// listened to, and isLaneListenedAlone is false for both.
bool WaveViewBase::isLaneListened() const
{
    if (m_laneIndex < 0)
        return true;
    return (m_session->laneBits() & (1u << m_laneIndex)) != 0;
}

bool WaveViewBase::isLaneListenedAlone() const
{
    return m_laneIndex >= 0 && m_session->laneBits() == (1u << m_laneIndex);
}

bool WaveViewBase::isFirstChannelOfTrack() const
{
    return m_laneIndex >= 0 && m_session->channelOfLane(m_laneIndex) == 0;
}

bool WaveViewBase::showsTrackInfo() const
{
    return m_session->trackCount() > 1 || m_session->hasVideo();
}

namespace {

// A lane without a track gives the default LaneChannel, with none of the track fields filled in.
LaneChannel laneChannelOf(const WaveViewSession& session, int lane)
{
    LaneChannel channel;
    const int track = lane < 0 ? -1 : session.trackOfLane(lane);
    if (track < 0)
        return channel;
    const WaveViewSession::Track info = session.track(track);
    channel.hasTrack = true;
    channel.channelCount = info.channelCount;
    channel.channelFormat = info.channelFormat;
    channel.roles = info.roles;
    channel.channel = session.channelOfLane(lane);
    return channel;
}

} // namespace

bool WaveViewBase::isChannelOfMultiChannelTrack() const
{
    return LaneNames::isChannelOfMultiChannelTrack(laneChannelOf(*m_session, m_laneIndex));
}

LaneRole WaveViewBase::laneRole(int lane) const
{
    return LaneNames::laneRole(lane, laneChannelOf(*m_session, lane));
}

QString WaveViewBase::laneName(int lane) const
{
    const int track = lane < 0 ? -1 : m_session->trackOfLane(lane);
    const QString trackName = track >= 0 ? m_session->track(track).displayName : QString();
    return LaneNames::laneName(lane, laneChannelOf(*m_session, lane), m_session->trackCount(), trackName);
}

// Measures the names of all lanes, not just this one, so that headers get the same width in each
// lane. The 3 extra units are added before scaling: a width of 40 at a ratio of 1.5 gives 64.5,
// rounded up to 65.
int WaveViewBase::maxLaneNameWidth() const
{
    int largest = 0;
    for (int lane = 0; lane < m_session->laneCount(); ++lane)
        largest = std::max(largest, m_session->laneNameWidth(laneName(lane)));
    if (largest <= 0)
        return 0;
    return static_cast<int>(std::ceil((largest + 3) * m_session->devicePixelRatio()));
}

// Computed afresh on each call, so painting, hit testing and tool tips work from the current
// session state.
LaneHeaderLayout WaveViewBase::laneHeaderLayout() const
{
    LaneHeaderFacts facts;
    facts.width = m_viewWidth;
    facts.laneIndex = m_laneIndex;
    facts.laneCount = m_session->laneCount();
    facts.channelOfMultiChannelTrack = isChannelOfMultiChannelTrack();
    facts.trackCount = m_session->trackCount();
    // Bits above the track count are dropped before counting: with 3 tracks, bits 11101 become
    // 101, which is 2 visible tracks and one hidden.
    const uint32_t visible = m_session->visibleTrackBits() & trackMask(facts.trackCount);
    facts.visibleTrackCount = std::popcount(visible);
    facts.someTrackHidden = facts.visibleTrackCount < facts.trackCount;
    facts.firstChannelOfTrack = isFirstChannelOfTrack();
    // The names are measured only for the layouts that show them (measuring runs per frame).
    if (facts.channelOfMultiChannelTrack || facts.trackCount >= 2)
        facts.maxNameWidth = maxLaneNameWidth();
    facts.buttonSize = LaneHeaderLayout::buttonSizeFor(CDPI::uiScaleFactor);
    return LaneHeaderLayout::compute(facts);
}

// Hidden controls can't be hit, even where a button would be.
LaneHeaderButton WaveViewBase::hitTestHeader(QPoint p) const
{
    if (!m_headerControlsVisible.load())
        return NoLaneHeaderButton;
    return laneHeaderLayout().buttonAt(p);
}

// Returns true if the controls of some view became visible. The other views' timers are stopped
// and only this one's is started, so the view last hovered decides when the group hides.
bool WaveViewBase::showHeaderControls()
{
    if (!laneHeaderLayout().hasAnyButton())
        return false;
    bool changed = false;
    for (WaveViewBase* view : viewsOfSameKind()) {
        if (!view->m_headerControlsVisible.exchange(true))
            changed = true;
        if (view != this)
            view->inputHandler()->headerTimer().stop();
    }
    // Covers this view when the pane's lookup did not return it. If the loop has already shown it,
    // the exchange changes nothing.
    if (!m_headerControlsVisible.exchange(true))
        changed = true;
    inputHandler()->headerTimer().start(kHeaderTimerMs);
    return changed;
}

// Returns true when a repaint is needed. The controls are shown before the hit test, because
// hitTestHeader finds no button while they are hidden.
bool WaveViewBase::onHeaderHover(QPoint p)
{
    const bool shown = showHeaderControls();
    const LaneHeaderButton button = hitTestHeader(p);
    if (button == m_hoveredHeaderButton)
        return shown;
    m_hoveredHeaderButton = button;
    if (button == NoLaneHeaderButton) {
        QToolTip::hideText();
        return true;
    }
    const QRect rect = laneHeaderLayout().buttonRect(button);
    QToolTip::showText(mapToGlobal(rect.bottomLeft()),
        LaneNames::toolTip(button, isChannelOfMultiChannelTrack()), m_session->toolTipWidget(), QRect());
    return true;
}

bool WaveViewBase::hideHeaderControls()
{
    bool changed = false;
    std::vector<WaveViewBase*> views = viewsOfSameKind();
    // Ensures that this view is hidden too when the pane's lookup does not return it.
    if (std::find(views.begin(), views.end(), this) == views.end())
        views.push_back(this);
    for (WaveViewBase* view : views) {
        if (view->m_headerControlsVisible.exchange(false))
            changed = true;
        if (view->m_hoveredHeaderButton != NoLaneHeaderButton) {
            view->m_hoveredHeaderButton = NoLaneHeaderButton;
            QToolTip::hideText();
            changed = true;
        }
        view->inputHandler()->headerTimer().stop();
    }
    return changed;
}

bool WaveViewBase::clearHoveredHeaderButton()
{
    if (m_hoveredHeaderButton == NoLaneHeaderButton)
        return false;
    m_hoveredHeaderButton = NoLaneHeaderButton;
    QToolTip::hideText();
    return true;
}

// Reading clears the flag, so each header click is reported once.
bool WaveViewBase::takeHeaderClick()
{
    const bool consumed = m_headerClickConsumed;
    m_headerClickConsumed = false;
    return consumed;
}

// The timer brings no mouse event, so the position is read from the global cursor. While it rests
// on a button the timer starts again; otherwise the whole group hides and the window repaints if
// something changed.
void WaveViewBase::onHeaderTimer()
{
    const QPoint p = mapFromGlobal(QPointF(QCursor::pos()));
    if (hitTestHeader(p) != NoLaneHeaderButton) {
        inputHandler()->headerTimer().start(kHeaderTimerMs);
        return;
    }
    if (hideHeaderControls() && pane() && pane()->window())
        pane()->window()->requestUpdate();
}

void WaveViewBase::headerButtonClicked(int button)
{
    if (button == NoLaneHeaderButton)
        return;
    // Set before the action is checked, so a click on a button counts as taken even when it has no
    // effect.
    m_headerClickConsumed = true;
    const auto repaint = [this] {
        if (pane() && pane()->window())
            pane()->window()->requestUpdate();
    };
    const int tracks = m_session->trackCount();
    const int visibleTracks = std::popcount(m_session->visibleTrackBits() & trackMask(tracks));
    switch (button) {
    case ListenAndAnalyseButton:
    case ListenAloneButton:
        if (m_laneIndex >= 0 && m_session->laneCount() >= 2) {
            m_session->setLaneListening(m_laneIndex, button == ListenAloneButton);
            repaint();
        }
        return;
    case HideTrackButton: {
        const int track = trackOfLane();
        // Only a track's first lane may hide it, and the last visible track can't be hidden. The
        // limit of 32 keeps the shift below in range. With bits 111, hiding track 1 leaves 101.
        if (m_laneIndex < 0 || !isFirstChannelOfTrack() || visibleTracks < 2 || track < 0 || track >= 32)
            return;
        m_session->setVisibleTrackBits(m_session->visibleTrackBits() & ~(1u << track));
        m_session->notifyCustomUIChanged();
        m_session->requestEngineUpdate(3);
        return;
    }
    case ShowHiddenTracksButton:
        m_session->setVisibleTrackBits(trackMask(tracks));
        m_session->notifyCustomUIChanged();
        m_session->requestEngineUpdate(3);
        return;
    case MoreOptionsButton: {
        const LaneHeaderLayout layout = laneHeaderLayout();
        if (!layout.hasMoreOptionsButton)
            return;
        // This menu belongs to no single lane, so the lane left by an earlier right click is
        // cleared before it opens.
        s_contextMenuLane = -1;
        m_session->setContextMenuLane(-1);
        m_session->popupContextMenu(
            contextMenuId(), layout.moreOptionsRect.bottomLeft(), this);
        return;
    }
    default:
        return;
    }
}
