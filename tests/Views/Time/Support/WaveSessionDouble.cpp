/*
 * Builds a wave session whose models are real and whose surroundings only take notes. The
 * constructor opens the WAV file, summarises it and makes the outputs for each lane. From then on
 * showWaveRange and showRulerRange push a frame range through the matching input, tell the
 * registered listeners and finally clear the pending state. The other overrides write their
 * arguments into public members that a test reads back. The header target locks each access,
 * because painters fill it from the render thread.
 */
#include "Support/WaveSessionDouble.h"

#include "Analysis/Updates/TimeRulerListener.h"
#include "Analysis/Updates/WaveViewRangeListener.h"
#include "Core/Listeners/ListenerList.h"
#include "Session/Views/UICursorListener.h"
#include "TestSupport/WavFixture.h"

#include <cmath>

namespace WaveTest {

namespace {

// Halves go away from zero on both sides: 2.5 becomes trunc(3.0) = 3 and -2.5 becomes trunc(-3.0)
// = -3.
double roundHalfAway(double x)
{
    return std::trunc(x >= 0.0 ? x + 0.5 : x - 0.5);
}

} // namespace

std::vector<float> sineThenSilence(int channels)
{
    // Two seconds are allocated and zeroed, 32000 floats for stereo; the loop fills just the first
    // kRate frames, so the zeros after them are the silence.
    std::vector<float> samples(std::size_t(2 * kRate * channels), 0.0f);
    // One period is 160 frames, so frame 40 holds the first crest of 0.8. Every channel of a frame
    // gets the same value.
    for (int i = 0; i < kRate; ++i)
        for (int c = 0; c < channels; ++c)
            samples[std::size_t(i * channels + c)] = float(0.8 * std::sin(2.0 * M_PI * 50.0 * i / kRate));
    return samples;
}

void writeSineThenSilence(const std::filesystem::path& path, int channels)
{
    TestSupport::writeWav(
        path, sineThenSilence(channels), channels, kRate, TestSupport::SampleFormat::Float32);
}

// Size and clip are dropped, so a test can check which cell was drawn and where, but not how
// large.
void HeaderTargetDouble::drawHandleCell(int kind, int column, QPoint topLeft, int, const QRect&)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_cells.push_back({ kind, column, topLeft });
}

void HeaderTargetDouble::addLaneHeaderRecord(const LaneHeaderRecord& record)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_records.push_back(record);
}

// Returns a copy made under the lock, so a test can walk it while painters go on adding cells.
std::vector<HeaderTargetDouble::Cell> HeaderTargetDouble::cells() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_cells;
}

std::vector<LaneHeaderRecord> HeaderTargetDouble::records() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_records;
}

void HeaderTargetDouble::clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_cells.clear();
    m_records.clear();
}

// The initialisers run in the order of declaration in the header: store, open result, source,
// summary, then output. A failed open does not stop construction; isOpen() reports it.
WaveSessionDouble::WaveSessionDouble(const std::filesystem::path& wav, int lanes)
    : m_opened(m_store.openFile(wav.string(), true))
    , m_summary(std::make_unique<WaveViewData>(&m_source))
    , output(m_summary.get())
    , m_lanes(lanes)
{
    // The channel count is set before initialize, which builds the summary for that many channels.
    m_summary->setChannelCount(m_store.getChannelCount());
    m_summary->initialize(nullptr);
    const int32_t length = m_store.getEndFrame();
    freq.dataFrames = length;
    freq.framesPerColumn = 512;
    freq.secondsPerFrame = 1.0 / kRate;
    // Rounds up so that the last, partly filled column counts: 16000 frames give 16511 / 512 = 32
    // columns. The 511 and 512 must follow framesPerColumn above.
    freq.dataColumns = FrameRange(0, (length + 511) / 512);
    freq.visibleColumns = freq.dataColumns;
    freq.requestedColumns = freq.dataColumns;
    input.setAvailableWidth(0, lanes > 1, true);
    for (int lane = 0; lane < lanes; ++lane) {
        // Each lane gets two outputs of its own, one for the wave and one for the ruler, all on
        // the one summary, so computing one leaves the range of the others alone.
        m_laneOutputs.push_back(std::make_unique<WaveViewModelOutput>(m_summary.get()));
        m_laneOutputs.back()->setChannel(lane);
        m_rulerOutputs.push_back(std::make_unique<WaveViewModelOutput>(m_summary.get()));
        m_rulerOutputs.back()->setChannel(lane);
    }
}

WaveSessionDouble::~WaveSessionDouble() = default;

// With a single lane this gives null even for lane 0, although the constructor made an output for
// it; callers then have waveViewModelOutput().
WaveViewModelOutput* WaveSessionDouble::laneOutputModel(int lane)
{
    if (m_lanes < 2 || lane < 0 || lane >= m_lanes)
        return nullptr;
    return m_laneOutputs[std::size_t(lane)].get();
}

// Unlike laneOutputModel, this serves lane 0 of a single-lane session too.
WaveViewModelOutput* WaveSessionDouble::timeRulerOutputModel(int lane)
{
    if (lane < 0 || lane >= m_lanes)
        return nullptr;
    return m_rulerOutputs[std::size_t(lane)].get();
}

// Takes the mapping of lane 0 for all lanes, and needs a session made with at least one lane,
// since front() on an empty vector is undefined.
AxisMapping WaveSessionDouble::timeRulerFrameMapping() const
{
    return m_rulerOutputs.front()->pixelMapping();
}

WaveViewSession::Track WaveSessionDouble::track(int) const
{
    Track t;
    t.channelCount = m_store.getChannelCount();
    t.channelFormat = m_store.getChannelCount() == 2 ? Stereo : Mono;
    t.displayName = QStringLiteral("Take");
    return t;
}

// Bit n stands for lane n. Alone replaces the mask, otherwise the lane is added: lane 1 alone
// gives binary 10, then adding lane 0 gives 11. The mask starts with all bits set, so adding shows
// no effect until a call with alone.
void WaveSessionDouble::setLaneListening(int lane, bool alone)
{
    listened = alone ? (1u << lane) : (listened | (1u << lane));
}

void WaveSessionDouble::broadcastUICursor(
    const UICursorListener* sender, int flags, double value, int row, double level)
{
    // Recorded before anyone is told, so the broadcast counts even with no listener registered.
    // The value is passed on but not kept.
    broadcasts.push_back({ sender, flags, row, level });
    // Loops over a copy, since a listener may register or remove listeners from within the call,
    // which would invalidate iterators into the member.
    const std::vector<UICursorListener*> listeners = m_cursorListeners;
    for (UICursorListener* listener : listeners)
        if (listener != sender)
            listener->uiCursorChanged(flags, value, row, level);
}

void WaveSessionDouble::addUICursorListener(UICursorListener* listener)
{
    addListenerOnce(m_cursorListeners, listener);
}

void WaveSessionDouble::removeUICursorListener(UICursorListener* listener)
{
    removeListener(m_cursorListeners, listener);
}

void WaveSessionDouble::addWaveViewRangeListener(WaveViewRangeListener* listener)
{
    addListenerOnce(m_rangeListeners, listener);
}

void WaveSessionDouble::removeWaveViewRangeListener(WaveViewRangeListener* listener)
{
    removeListener(m_rangeListeners, listener);
}

void WaveSessionDouble::addTimeRulerListener(TimeRulerListener* listener)
{
    addListenerOnce(m_rulerListeners, listener);
}

void WaveSessionDouble::removeTimeRulerListener(TimeRulerListener* listener)
{
    removeListener(m_rulerListeners, listener);
}

void WaveSessionDouble::zoomTime(int delta, int x, bool, double seconds)
{
    // Deltas add up, together with those of zoomTimeByWheel, while x and seconds keep just the
    // latest call.
    wheelZooms += delta;
    lastZoomX = x;
    lastZoomSeconds = seconds;
}

void WaveSessionDouble::setFreqViewMarkerRange(const FrameRange& range)
{
    // The spectrogram range moves with the marker, so spectrogramFrames() gives the new range at
    // once.
    markerRange = range;
    spectrogram = range;
}

bool WaveSessionDouble::popupContextMenu(int menuId, QPoint, WaveViewBase*)
{
    // No menu is opened, so a test is not held up waiting for a choice.
    menus.push_back(menuId);
    return true;
}

// The order matters: the input takes the range, the output updates from it and computes, and only
// then are mapping and columns read back for the input and the listeners.
void WaveSessionDouble::showWaveRange(const FrameRange& frames)
{
    input.changeFrameRange(frames);
    input.requestUpdate(0);
    output.update(input, nullptr);
    output.compute();
    input.setPixelMapping(output.pixelMapping());
    const double f = output.framesPerColumn();
    const FrameRange columns = output.columnRange();
    WaveViewRange range;
    // Listeners get the edges of the computed columns, not the frames asked for. With 2.5 frames
    // per column, column 1 starts at 2.5, rounds to frame 3 and is told as 3 / 8000 = 0.000375 s.
    range.startSeconds = roundHalfAway(f * columns.start) / kRate;
    range.endSeconds = roundHalfAway(f * columns.end) / kRate;
    const std::vector<WaveViewRangeListener*> listeners = m_rangeListeners;
    for (WaveViewRangeListener* listener : listeners)
        listener->waveViewRangeChanged(range);
    // Comes after the listeners, so that they still find the request as it stood when the range
    // changed.
    input.markClean();
}

// Sets the ruler's request and tells its listeners, but computes no ruler output itself.
void WaveSessionDouble::showRulerRange(const FrameRange& frames)
{
    ruler.input.setFrameRange(frames);
    ruler.input.requestUpdate(0);
    const std::vector<TimeRulerListener*> listeners = m_rulerListeners;
    for (TimeRulerListener* listener : listeners)
        listener->timeRulerChanged();
    // The level is reset after the loop; before it, listeners would find nothing pending and could
    // not tell what to update.
    ruler.input.setUpdateLevel(WaveViewInput::kNothingPending);
}

}
