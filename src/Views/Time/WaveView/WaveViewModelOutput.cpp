/*
 * Turns a request into the columns or samples one wave lane is painted from. An update comes
 * first: it settles the frames per column, the visible columns, the pixel mapping and which ring
 * columns are stale. The argumentless compute then fills only those from the summary and derives
 * either smoothed values or a line of peaks. The interface entry points go through updateFrom into
 * the same update. The sample buffer is shared: it holds raw samples in sample mode and signed
 * peaks in line mode.
 */
#include "Views/Time/WaveView/WaveViewModelOutput.h"

#include "Core/Frames/WaveViewModelDataSource.h"
#include "Views/Time/WaveSummary/WaveViewData.h"
#include "Views/Time/WaveView/WaveViewModelInput.h"

#include <algorithm>
#include <cmath>

namespace {

double roundHalfAway(double x) { return std::trunc(x >= 0.0 ? x + 0.5 : x - 0.5); }

// Truncates toward zero; the clamp comes before the cast because converting an out-of-range double
// is undefined.
int32_t toColumn(double value)
{
    return static_cast<int32_t>(std::clamp(std::trunc(value), -2147483648.0, 2147483647.0));
}

int32_t toFrame(double value)
{
    return static_cast<int32_t>(std::clamp(roundHalfAway(value), -2147483648.0, 2147483647.0));
}

} // namespace

WaveViewModelOutput::WaveViewModelOutput(WaveViewData* summary)
    : m_summary(summary)
{
}

void WaveViewModelOutput::setSummary(WaveViewData* summary)
{
    // The same summary keeps its computed columns; a different one makes the whole ring stale.
    if (summary == m_summary)
        return;
    m_summary = summary;
    clearColumns();
}

void WaveViewModelOutput::clearColumns()
{
    std::fill(m_ring.begin(), m_ring.end(), WaveColumn::cleared());
    setFullRecompute(true);
    invalidateAll();
}

void WaveViewModelOutput::update(const WaveViewModelInput& request, const WaveViewModelDataSource* growing)
{
    bool wholeRange = false;
    const int32_t capacity = std::max(0, request.ringCapacity());
    // A record's slot depends on the ring size, so a new capacity discards all the records.
    if (capacity != static_cast<int32_t>(m_ring.size())) {
        m_ring.assign(static_cast<std::size_t>(capacity), WaveColumn::cleared());
        setRingSize(capacity);
        wholeRange = true;
        invalidateAll();
    }
    if (request.isLaneHeaderShown() != m_laneHeaderShown) {
        wholeRange = true;
        invalidateAll();
        m_laneHeaderShown = request.isLaneHeaderShown();
    }

    const FrameRange frames = request.frameRange();
    const double length = frames.length();
    const int32_t width = request.columns();
    double f = 0.0;
    if (width >= 1) {
        // The mode is chosen from the unrounded ratio, so 11.5 stays in sample mode even if it is
        // then rounded up to 12. Column mode always rounds up: 44100 frames over 1000 columns give
        // 44.1, hence 45 frames per column.
        f = length / width;
        m_columnMode = f > kSampleModeFramesPerColumn;
        if (m_columnMode || request.wholeFramesPerColumn())
            f = std::ceil(f);
    } else {
        m_columnMode = false;
    }
    const double oldF = m_framesPerColumn;
    m_framesPerColumn = f;
    // Without columns or frames both ranges become empty, and compute returns early on the zero
    // ratio.
    if (f <= 0.0) {
        viewRange = FrameRange();
        availableRange = FrameRange();
        return;
    }

    // Copied before they are overwritten, because the range model compares old with new to find
    // the columns that entered.
    const FrameRange oldView = viewRange;
    const FrameRange oldData = dataRange;
    // Columns lie on a fixed grid of multiples of f, so a column keeps its frames while scrolling
    // and can be reused. With f = 45, a start at frame 1000 gives column 22, which begins at frame
    // 990, and 44100 frames give 980 columns.
    const int32_t columns = toColumn(length / f);
    const int32_t first = toColumn(frames.start / f);
    viewRange = FrameRange(first, first + columns);
    availableRange = FrameRange(0, toColumn(m_summary->frameCount() / f));
    m_columnCount = columns;
    if (columns < 1)
        return;

    const int level = request.updateLevel();
    if (wholeRange || level < 1)
        setFullRecompute(true);
    // A fractional f never equals a truncated value, so it forces every update. Only a whole,
    // unchanged f with the same number of columns avoids it.
    const bool force = level < 1 || f != std::trunc(oldF) || oldView.length() != viewRange.length();
    dataRange = growing ? FrameRange(0, toColumn(growing->getLength() / f)) : availableRange;
    RangeModel::update(oldView, oldData, force);

    m_validDataColumns = availableRange.intersection(viewRange);
    const int margin = m_laneHeaderShown ? WaveViewModelInput::laneMargin() : 0;
    // Maps the range snapped to the grid, not the requested one, so that pixels agree with the
    // columns: 22 to 1002 at f = 45 puts frames 990 to 45090 on pixels 0 to 980 without a header.
    m_mapping.setRanges(roundHalfAway(f * viewRange.start), roundHalfAway(f * viewRange.end), margin,
        margin + m_columnCount);
}

void WaveViewModelOutput::compute()
{
    if (m_summary->frameCount() == 0 || m_columnCount == 0 || m_framesPerColumn <= 0.0)
        return;
    const double f = m_framesPerColumn;
    if (!m_columnMode) {
        // Sample mode reads all visible frames each time and leaves the ring alone.
        m_summary->readChannelSamples(
            FrameRange(toFrame(f * viewRange.start), toFrame(f * viewRange.end)), m_samples, m_channel);
        return;
    }
    const int ringSize = static_cast<int>(m_ring.size());
    if (ringSize == 0)
        return;
    for (int i = 0; i < 2; ++i) {
        const FrameRange range = invalidRange(i);
        // The cast loses nothing, since update made f whole for column mode.
        if (!range.isEmpty())
            m_summary->computeColumns(
                static_cast<int>(f), range, viewRange.start, m_ring, ringSize, ringOffset(), m_channel);
    }
    // Counts the whole ring, not just the new columns. Of 1000 columns, 299 straddling zero make a
    // line and 300 do not.
    const auto straddling = std::count_if(m_ring.begin(), m_ring.end(),
        [](const WaveColumn& column) { return column.maximum >= 0.0f && column.minimum <= 0.0f; });
    m_line = double(straddling) / double(ringSize) < kLineShare;
    if (m_line)
        collectLinePeaks();
    else if (ringSize >= 3)
        smooth();
}

void WaveViewModelOutput::smooth()
{
    const auto size = m_ring.size();
    // Counts from the ring offset, so that neighbours in k are neighbours in time: size 5 and
    // offset 3 visit slots 3, 4, 0, 1, 2.
    const auto at = [&](std::size_t k) -> WaveColumn& {
        return m_ring[(static_cast<std::size_t>(ringOffset()) + k) % size];
    };
    // The end columns lack a neighbour on one side and keep their own values.
    for (std::size_t k : { std::size_t(0), size - 1 }) {
        WaveColumn& column = at(k);
        column.smoothedMaximum = column.maximum;
        column.smoothedMinimum = column.minimum;
        column.smoothedRms = column.rms;
    }
    // Each record reads the unsmoothed values of its neighbours.
    for (std::size_t k = 1; k + 1 < size; ++k) {
        const WaveColumn& previous = at(k - 1);
        const WaveColumn& next = at(k + 1);
        WaveColumn& column = at(k);
        column.smoothedMaximum = std::max({ previous.maximum, column.maximum, next.maximum });
        column.smoothedMinimum = std::min({ previous.minimum, column.minimum, next.minimum });
        // The weights add up to 1, so a steady level is unchanged, while a lone 0.4 between zeros
        // becomes 0.2.
        column.smoothedRms = 0.25f * previous.rms + 0.5f * column.rms + 0.25f * next.rms;
    }
}

void WaveViewModelOutput::collectLinePeaks()
{
    const auto size = m_ring.size();
    const auto count = std::min<std::size_t>(static_cast<std::size_t>(std::max(0, m_validDataColumns.length())), size);
    m_samples.resize(count);
    for (std::size_t k = 0; k < count; ++k) {
        const WaveColumn& column = m_ring[(static_cast<std::size_t>(ringOffset()) + k) % size];
        const float peak = std::max(std::fabs(column.maximum), std::fabs(column.minimum));
        // The larger magnitude takes its sign from the maximum: 0.2 and -0.7 give 0.7, while -0.1
        // and -0.5 give -0.5.
        m_samples[k] = column.maximum > 0.0f ? peak : -peak;
    }
}

void WaveViewModelOutput::updateFrom(const WaveViewInput& input)
{
    if (const auto* own = dynamic_cast<const WaveViewModelInput*>(&input)) {
        update(*own, nullptr);
        return;
    }
    WaveViewModelInput request;
    request.setRingCapacity(input.columns());
    request.setWidth(input.columns());
    request.setAvailableWidth(input.columns(), false, true);
    request.setRangeAndColumns(input.frameRange(), input.columns());
    // Must come last, because the setters above change the level themselves.
    request.setUpdateLevel(input.updateLevel());
    update(request, nullptr);
}

void WaveViewModelOutput::compute(const WaveViewInput& input, const TimeRulerState&)
{
    updateFrom(input);
    compute();
}

// Updates the ranges only; no columns are computed here.
void WaveViewModelOutput::syncFromInput(const WaveViewInput& input, const DataManager::BlockIndexTable*)
{
    updateFrom(input);
}

FrameRange WaveViewModelOutput::validRange() const
{
    FrameRange columns = invalidRange(0);
    columns.unite(invalidRange(1));
    if (columns.isEmpty())
        return FrameRange();
    // Columns 22 to 24 at f = 45 become frames 990 to 1080.
    return FrameRange(toFrame(columns.start * m_framesPerColumn), toFrame(columns.end * m_framesPerColumn));
}

WaveDisplayGeometry WaveViewModelOutput::geometry() const { return geometryOf(m_mapping); }

void WaveViewModelOutput::setGeometry(const WaveDisplayGeometry& geometry) { m_mapping = axisMappingOf(geometry); }
