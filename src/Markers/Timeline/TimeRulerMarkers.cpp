/*
 * Holds a window's time-line values and passes their changes to three request records: the
 * frequency views' input, the wave input and the ruler's own. A setter stores the value first and
 * then asks each record concerned for an update, on that record's own scale of levels. The ruler's
 * range follows the frequency view's requested frames, or stays at a fixed duration when one is
 * set. After drawing, acknowledge records what was shown, and changedSelection compares the next
 * selection with it. Fallback inputs stand in for unbound ones, so calls need no null checks.
 */
#include "Markers/Timeline/TimeRulerMarkers.h"

#include "Analysis/Display/WaveViewInput.h"
#include "Markers/Timeline/FreqViewTimeLineInput.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

int32_t clampFrame(int64_t frame)
{
    return static_cast<int32_t>(
        std::clamp<int64_t>(frame, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// Clamped before rounding, because llround has no defined result for a value outside its integer
// range.
int32_t roundFrame(double frame)
{
    return clampFrame(std::llround(std::clamp(frame, -2147483648.0, 2147483647.0)));
}

// Multiplies in 64 bits and saturates, so a far column at a coarse zoom cannot wrap to a negative
// frame. Columns 10 to 20 at 256 frames each give 2560 to 5120.
FrameRange columnsToFrames(const FrameRange& columns, int32_t framesPerColumn)
{
    return FrameRange(clampFrame(int64_t { columns.start } * framesPerColumn),
        clampFrame(int64_t { columns.end } * framesPerColumn));
}

// The fallback until the window binds its frequency views' record (and again after it unbinds it):
// it shows no columns, takes nothing, reports nothing pending and a reticule that follows.
class UnboundFreqInput final : public FreqViewTimeLineInput {
public:
    int32_t columnCount() const override { return 0; }
    int32_t framesPerColumn() const override { return 0; }
    FrameRange shownColumns() const override { return {}; }
    FrameRange requestedColumns() const override { return {}; }
    int updateLevel() const override { return kNothingPending; }
    void requestUpdate(int) override { }
    void setSecondsPerFrame(double) override { }
    void setSelection(const FrameRange&) override { }
    int64_t fitFrameRange(const FrameRange&) override { return 0; }
    void setFrameRange(const FrameRange&) override { }
    void zoomAt(int32_t, int32_t) override { }
    int32_t setBlockTable(const DataManager::BlockIndexTable*) override { return 0; }
    bool setDisplayMode(int, int32_t) override { return false; }
    void recomputeLayout(const FrameRange&) override { }
    void setReticuleSyncMode(int) override { }
    bool reticuleSynchronized() const override { return true; }
    void setScrollFrame(int32_t) override { }
    int32_t liveFrame() const override { return 0; }
    void reticuleCursorMoved(int32_t) override { }
};

// The fallback until the window binds its wave input (and again after it unbinds it): it takes
// nothing and reports nothing pending; its state is never read.
class UnboundWaveInput final : public WaveViewInput {
public:
    int updateLevel() const override { return kNothingPending; }
    void setUpdateLevel(int) override { }
    void requestUpdate(int) override { }
    FrameRange frameRange() const override { return {}; }
    void setFrameRange(const FrameRange&) override { }
    int32_t width() const override { return 0; }
    int32_t columns() const override { return 0; }
    void setColumns(int32_t, bool, bool) override { }
    void commit(const FrameRange&, int32_t) override { }
    WaveDisplayGeometry geometry() const override { return {}; }
    void setGeometry(const WaveDisplayGeometry&) override { }
};

// Stateless, so one of each serves every unbound time line.
UnboundFreqInput unboundFreqInput;
UnboundWaveInput unboundWaveInput;

} // namespace

// Putting in order also means fitting: 500 to 100 becomes 100 to 500, the zoom may change, and the
// result is the frame count the input settled on. Otherwise the range goes on as given, the zoom
// stays and the result is simply its length.
int64_t TimeRulerMarkers::FreqViewMarker::setMarkerRange(const FrameRange& range, bool putInOrder)
{
    if (putInOrder) {
        const FrameRange ordered(std::min(range.start, range.end), std::max(range.start, range.end));
        return m_input->fitFrameRange(ordered);
    }
    m_input->setFrameRange(range);
    return range.length();
}

void TimeRulerMarkers::FreqViewMarker::finishRangeChange()
{
    m_input->requestUpdate(3);
}

FrameRange TimeRulerMarkers::FreqViewMarker::markerRange() const
{
    return columnsToFrames(m_input->shownColumns(), m_input->framesPerColumn());
}

FrameRange TimeRulerMarkers::FreqViewMarker::requestedRange() const
{
    return columnsToFrames(m_input->requestedColumns(), m_input->framesPerColumn());
}

void TimeRulerMarkers::FreqViewMarker::zoom(int32_t frame, int32_t widthPixels)
{
    m_input->zoomAt(frame, widthPixels);
}

bool TimeRulerMarkers::FreqViewMarker::isSettled() const
{
    return m_input->updateLevel() < FreqViewTimeLineInput::kNothingPending;
}

TimeRulerMarkers::TimeRulerMarkers()
    : m_freqInput(&unboundFreqInput)
    , m_waveInput(&unboundWaveInput)
    , m_freqViewMarker(std::make_unique<FreqViewMarker>(unboundFreqInput))
{
}

// Calls into the frequency input at once to set a first range, so that input must be fully
// constructed before this object.
TimeRulerMarkers::TimeRulerMarkers(FreqViewTimeLineInput& freqInput, WaveViewInput& waveInput)
    : m_freqInput(&freqInput)
    , m_waveInput(&waveInput)
    , m_freqViewMarker(std::make_unique<FreqViewMarker>(freqInput))
{
    m_freqViewMarker->setMarkerRange(FrameRange(0, 10000), true);
}

// The marker holds its own pointer to the input and must be rebound together with m_freqInput, or
// it would go on calling the former one. Values stored earlier, such as the selection, are not
// sent to the new input here.
void TimeRulerMarkers::bindFrequencyInput(FreqViewTimeLineInput* input)
{
    m_freqInput = input ? input : &unboundFreqInput;
    m_freqViewMarker->bind(*m_freqInput);
}

void TimeRulerMarkers::bindWaveInput(WaveViewInput* input)
{
    m_waveInput = input ? input : &unboundWaveInput;
}

TimeRulerMarkers::~TimeRulerMarkers() = default;

void TimeRulerMarkers::requestMarkerUpdate()
{
    m_freqInput->requestUpdate(6);
    m_waveInput->requestUpdate(2);
    m_values.rulerInput.requestUpdate(2);
}

// Copies the values only. Each time line keeps its own inputs and marker, and the inputs are not
// told of the new values.
TimeRulerMarkers& TimeRulerMarkers::operator=(const TimeRulerMarkers& other)
{
    m_values = other.m_values;
    return *this;
}

// A duration of 30 seconds at 0.01 seconds per frame gives 0 to 3000.
FrameRange TimeRulerMarkers::fixedRange() const
{
    return FrameRange(0, roundFrame(m_values.fixedDuration / m_values.secondsPerFrame));
}

FrameRange TimeRulerMarkers::shownFrames() const
{
    return columnsToFrames(m_freqInput->shownColumns(), m_freqInput->framesPerColumn());
}

FrameRange TimeRulerMarkers::requestedFrames() const
{
    return columnsToFrames(m_freqInput->requestedColumns(), m_freqInput->framesPerColumn());
}

// A fixed duration of 1 or more overrides the range asked for. The result tells whether the
// ruler's range really changed, not whether the request was met.
bool TimeRulerMarkers::setViewRange(const FrameRange& range)
{
    const FrameRange target = m_values.fixedDuration >= 1 ? fixedRange() : viewRangeFor(range);
    const FrameRange before = m_values.rulerInput.frameRange();
    m_values.rulerInput.setFrameRange(target);
    return m_values.rulerInput.frameRange() != before;
}

// Moves the view just far enough to hold the followed range, keeping its length: view 0 to 1000
// and followed 1200 to 1500 give 500 to 1500. A followed range at least as long as the view
// replaces it.
FrameRange TimeRulerMarkers::followingRange(const FrameRange& view, const FrameRange& followed)
{
    const int32_t length = view.length();
    if (length <= followed.length())
        return followed;
    if (followed.start < view.start)
        return FrameRange(followed.start, clampFrame(int64_t { followed.start } + length));
    if (followed.end > view.end) {
        const FrameRange moved(clampFrame(int64_t { followed.end } - length), followed.end);
        // Happens when the view began before frame 0: view -200 to 800 and followed 0 to 900 would
        // give -100 to 900, so 0 to 1000 is used.
        return moved.start < 0 ? FrameRange(0, length) : moved;
    }
    return view;
}

// Follows the requested frames, not the shown ones, so the ruler need not wait for the frequency
// view to draw. The result is also true for an unmoved range if ruler work below level 2 is
// already pending.
bool TimeRulerMarkers::followFreqView()
{
    const FrameRange view = viewRange();
    FrameRange target = view;
    if (m_values.fixedDuration >= 1)
        target = fixedRange();
    else
        target = followingRange(view, requestedFrames());
    m_values.rulerInput.setFrameRange(target);
    return viewRange() != view || m_values.rulerInput.updateLevel() < 2;
}

// The negated comparison turns away NaN as well; the previous frame duration then stays in force.
void TimeRulerMarkers::setSamplingRate(double rate)
{
    // No rate (a document without audio): 1 / rate would make every time range infinite.
    if (!(rate > 0.0) || !std::isfinite(rate))
        return;
    m_values.secondsPerFrame = 1.0 / rate;
    m_freqInput->setSecondsPerFrame(m_values.secondsPerFrame);
}

// An unchanged selection returns before the edge mode is looked at, so repeating a selection never
// scrolls. The examples below take shown frames 1000 to 2000 and a margin of 100.
void TimeRulerMarkers::setSelection(const FrameRange& range, int edgeMode, int32_t margin)
{
    if (range == m_values.selection)
        return;
    m_values.selection = range;
    m_freqInput->setSelection(range);
    m_freqInput->requestUpdate(4);
    m_waveInput->requestUpdate(1);
    m_values.rulerInput.requestUpdate(1);
    if (edgeMode == 0)
        return;

    const FrameRange shown = shownFrames();
    const int64_t a = shown.start;
    const int64_t b = shown.end;
    const int64_t w = b - a;
    const int64_t m = margin;
    int64_t start = a;
    switch (edgeMode) {
    case 1:
        // Puts the selection's end near the right edge: an end of 2500 shows 1600 to 2600.
        start = range.end + m - w;
        break;
    case 2:
        // Puts the end near the left edge but never scrolls right: an end of 500 shows 400 to
        // 1400, while an end of 2500 leaves the view at 1000.
        start = std::min<int64_t>(range.end + w - m, b) - w;
        break;
    case -1:
        // Puts the selection's start near the right edge, not before frame 0: a start of 2500
        // shows 1600 to 2600.
        start = std::max<int64_t>(range.start + m - w, 0);
        break;
    case -2:
        // Puts the start near the left edge: a start of 500 shows 400 to 1400.
        start = std::max<int64_t>(range.start - m, 0);
        break;
    default:
        return;
    }
    m_freqInput->fitFrameRange(FrameRange(clampFrame(start), clampFrame(start + w)));
}

void TimeRulerMarkers::storeCursor(int32_t frame)
{
    if (frame == m_values.cursor)
        return;
    m_values.cursor = frame;
    m_values.rulerInput.requestUpdate(3);
    m_freqInput->requestUpdate(5);
    m_waveInput->requestUpdate(3);
}

void TimeRulerMarkers::setPlaybackCursor(int32_t frame, bool state)
{
    // Stored first, because storeCursor returns early for an unchanged frame and the state must be
    // taken even then.
    m_values.cursorState = state;
    storeCursor(frame);
}

void TimeRulerMarkers::setDocumentEnd(
    int32_t recordedFrames, bool updateCursor, bool moveReticule, int32_t cursorFrame)
{
    m_values.blockTable = nullptr;
    // A cursor frame of 0 stands for the end of the recorded frames.
    const int32_t target = cursorFrame != 0 ? cursorFrame : recordedFrames;

    m_freqInput->setScrollFrame(recordedFrames);
    const int32_t live = clampFrame(int64_t { m_freqInput->liveFrame() } + 1);
    if (moveReticule)
        m_freqInput->reticuleCursorMoved(live);

    // Read after the reticule has moved, since that move may shift the requested columns.
    const int64_t viewEnd = viewRange().end;
    const int64_t requestedEnd = requestedFrames().end;
    if (m_freqInput->reticuleSynchronized() && (live >= viewEnd || requestedEnd > viewEnd)) {
        if (m_values.fixedDuration >= 1) {
            m_values.rulerInput.setFrameRange(fixedRange());
        } else {
            const int64_t screen = int64_t { m_freqInput->columnCount() } * m_freqInput->framesPerColumn();
            // Growing by a fifth keeps range changes rare in long recordings. With a screen of 800
            // frames, a view end of 1000 grows to 1800 by the screen, and one of 10000 to 12000 by
            // the fifth, unless the requested end or the live frame lies further on.
            const int64_t grown = std::llround(static_cast<double>(viewEnd) * 1.2);
            // A late step may bring more than a screen of new frames: the range still holds them.
            const int64_t end = std::max({ requestedEnd, viewEnd + screen, grown, int64_t { live } });
            m_values.rulerInput.setFrameRange(FrameRange(0, clampFrame(end)));
        }
    }

    if (updateCursor) {
        m_values.cursorState = false;
        storeCursor(target);
    }
    // Needed even if range and cursor stayed the same, because the block table was dropped above.
    m_waveInput->requestUpdate(1);
    m_values.rulerInput.requestUpdate(1);
}

// Only a cursor past the view's end freezes the range; one before its start still synchronises.
void TimeRulerMarkers::followRecordingCursor()
{
    if (m_values.cursor <= viewRange().end)
        synchronizeReticule();
    else
        freezeFreqViewRange();
}

// The flag is read back after the move, so it holds the state the input has once it has handled
// the move.
void TimeRulerMarkers::recordingCursorMoved(int32_t frame)
{
    m_freqInput->reticuleCursorMoved(frame);
    m_values.recordingFlag = reticuleSynchronized();
}

bool TimeRulerMarkers::reticuleSynchronized() const
{
    return m_freqInput->reticuleSynchronized();
}

// The input derives the cursor from the table, so it gets the table before storeCursor runs. The
// wave request matters because lane models receive the table only at their next sync.
void TimeRulerMarkers::setBlockTable(const DataManager::BlockIndexTable* table)
{
    m_values.blockTable = table;
    const int32_t frame = m_freqInput->setBlockTable(table);
    m_values.rulerInput.requestUpdate(1);
    m_waveInput->requestUpdate(1);
    m_values.cursorState = false;
    storeCursor(frame);
}

void TimeRulerMarkers::setAnalyzerDisplayMode(int mode)
{
    if (!m_freqInput->setDisplayMode(mode, m_values.cursor))
        return;
    m_waveInput->requestUpdate(0);
    m_values.rulerInput.requestUpdate(2);
}

// Only the step from off to on asks for a redraw; the other cases just store the flag.
void TimeRulerMarkers::setRulerFlag(bool on)
{
    if (on && !m_values.rulerFlag)
        m_values.rulerInput.requestUpdate(1);
    m_values.rulerFlag = on;
}

void TimeRulerMarkers::freezeFreqViewRange()
{
    m_freqInput->setReticuleSyncMode(1);
}

void TimeRulerMarkers::synchronizeReticule()
{
    m_freqInput->setReticuleSyncMode(0);
}

// Without keepSelection the notified selection stays old, so changedSelection goes on reporting
// that difference after this call.
void TimeRulerMarkers::acknowledge(const FrameRange& range, int32_t value, bool keepSelection)
{
    m_values.rulerInput.commit(range, value);
    m_values.notifiedCursor = m_values.cursor;
    if (keepSelection)
        m_values.notifiedSelection = m_values.selection;
}

// Yields the frames whose selected state differs. When the ranges overlap, these are the strips
// between the two starts and the two ends: 100 to 200 becoming 150 to 300 gives 100 to 150 and 200
// to 300. Ranges that do not overlap are both reported whole.
void TimeRulerMarkers::changedSelection(FrameRange& first, FrameRange& second) const
{
    const FrameRange& before = m_values.notifiedSelection;
    const FrameRange& now = m_values.selection;
    if (before.start < now.end && now.start < before.end) {
        first = FrameRange(std::min(before.start, now.start), std::max(before.start, now.start));
        second = FrameRange(std::min(before.end, now.end), std::max(before.end, now.end));
    } else {
        first = before;
        second = now;
    }
    // Keeps a lone change in first, so an empty first means no change: 100 to 200 becoming 100 to
    // 300 gives 200 to 300 there.
    if (first.isEmpty()) {
        first = second;
        second = FrameRange();
    }
}

bool TimeRulerMarkers::applySelectionToFreqView()
{
    if (m_values.selection.isEmpty())
        return false;
    m_freqInput->recomputeLayout(m_values.selection);
    // Frozen so that later cursor moves do not carry the view away from the selection just laid
    // out.
    m_freqInput->setReticuleSyncMode(1);
    return m_freqInput->updateLevel() < FreqViewTimeLineInput::kNothingPending;
}
