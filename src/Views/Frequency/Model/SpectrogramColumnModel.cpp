#include "Views/Frequency/Model/SpectrogramColumnModel.h"

#include "Analysis/Spectrum/FrequencyAnalyzer.h"
#include "Analysis/Spectrum/SpectrogramPoolHeader.h"
#include "Core/Frames/WaveViewModelDataSource.h"

#include <QMutexLocker>

#include <algorithm>

namespace {

bool isPowerOfTwo(int32_t n)
{
    return n >= 2 && (n & (n - 1)) == 0;
}

// The columns whose whole window lies before frame end: column c analyses the frames
// [c hop - window / 2, c hop - window / 2 + window).
int32_t columnsEndingBy(int32_t end, int32_t window, int32_t hop)
{
    const int64_t lastStart = int64_t { end } - (window - window / 2);
    return lastStart < 0 ? 0 : static_cast<int32_t>(lastStart / hop + 1);
}

FrameRange cutAt(const FrameRange& range, int32_t end)
{
    return FrameRange(range.start, std::max(range.start, std::min(range.end, end)));
}

} // namespace

SpectrogramColumnModel::SpectrogramColumnModel(FrequencyAnalyzer& analyzer)
    : m_analyzer(analyzer)
{
}

void SpectrogramColumnModel::requestRefill()
{
    requestFullRecompute();
    if (m_refillListener)
        m_refillListener();
}

void SpectrogramColumnModel::setSource(const WaveViewModelDataSource* source)
{
    QMutexLocker lock(&m_analyzer.mutex());
    m_source = source;
    m_preparedWindow = 0;
    setFullRecompute(true);
}

void SpectrogramColumnModel::configure(int32_t windowFunction, bool enabled)
{
    QMutexLocker lock(&m_analyzer.mutex());
    m_windowFunction = windowFunction;
    m_enabled = enabled;
    m_preparedWindow = 0;
    SpectrogramPoolHeader header;
    header.columns = m_columnCount;
    header.rows = m_binCount;
    header.sampleRate = m_source ? m_source->getSampleRate() : 0.0;
    header.fftPoints = m_windowLength;
    m_exchange.setInput(header);
}

void SpectrogramColumnModel::setPeakSearch(const Options::AnalyzerData& settings, bool shown)
{
    const int32_t count = shown ? std::max(0, settings.numSpectrogramPeaks) : 0;
    // Only the main thread writes the search, so it compares without the lock that a step holds.
    const bool same = count == m_peakCount
        && (count == 0
            || (settings.minPeakIntensity == m_peakSettings.minPeakIntensity
                && settings.minPeakFrequency == m_peakSettings.minPeakFrequency
                && settings.maxPeakFrequency == m_peakSettings.maxPeakFrequency
                && settings.useSmoothedCurvesForPeaks == m_peakSettings.useSmoothedCurvesForPeaks
                && settings.getSmoothedCurveRadius() == m_peakSettings.getSmoothedCurveRadius()));
    if (same)
        return;
    QMutexLocker lock(&m_analyzer.mutex());
    m_peakSettings = settings;
    m_peakCount = count;
    // The finder is made with the analyzer's next set-up, and every column comes again.
    m_preparedWindow = 0;
    setFullRecompute(true);
}

bool SpectrogramColumnModel::step(const FreqViewRequestRecord& request)
{
    QMutexLocker lock(&m_analyzer.mutex());
    update(request, true);
    return m_exchange.publish();
}

Analyzer& SpectrogramColumnModel::analyzer()
{
    return m_analyzer;
}

void SpectrogramColumnModel::commitChanges(FreqViewModelInput& request, bool)
{
    auto* record = dynamic_cast<FreqViewRequestRecord*>(&request);
    if (!record)
        return;
    update(*record, false);
    record->changedColumns = m_computedRange;
}

int32_t SpectrogramColumnModel::framesForColumns(int32_t columns) const
{
    if (columns <= 0)
        return 0;
    const int32_t w = m_windowLength;
    const int32_t h = m_framesPerColumn;
    return w >= h ? columns * h + (w - h) : columns * w;
}

void SpectrogramColumnModel::ensureFrameBuffer(int32_t frames)
{
    if (static_cast<int32_t>(m_frameBuffer.size()) < frames)
        m_frameBuffer.resize(static_cast<std::size_t>(frames), 0.0f);
}

void SpectrogramColumnModel::setUpGeometry()
{
    const int32_t sampleRate = m_source ? m_source->getSampleRate() : 0;
    // The transform needs a power of two; other lengths leave the columns uncomputed.
    m_spectrum.clear();
    m_peakFinder.reset();
    if (isPowerOfTwo(m_windowLength) && sampleRate > 0) {
        m_analyzer.initialize(sampleRate, m_windowLength, m_windowLength, m_windowFunction, 0.0);
        m_spectrum.assign(static_cast<std::size_t>(m_windowLength / 2), 0.0f);
        if (m_peakCount > 0) {
            m_peakFinder = std::make_unique<SpectrumPeakFinder>(m_analyzer, m_analyzer.converter(), nullptr);
            m_peakFinder->setUp(m_peakSettings);
        }
    }
    m_preparedWindow = m_windowLength;
    m_preparedSampleRate = sampleRate;

    // One range's frames plus half a window; a step with two ranges grows the buffer as it reads.
    const int32_t n = m_columnCount;
    const int32_t w = m_windowLength;
    const int32_t h = m_framesPerColumn;
    const int32_t frames = w > h ? n * h + (w - h) + w / 2 : n * w;
    if (static_cast<int32_t>(m_frameBuffer.size()) != frames) {
        std::vector<float>().swap(m_frameBuffer);
        m_frameBuffer.assign(static_cast<std::size_t>(std::max(0, frames)), 0.0f);
    }
    setRingSize(n);
    m_exchange.setBlockCapacity(n);
}

FrameRange SpectrogramColumnModel::frameRangeOfValidColumns() const
{
    const FrameRange columns = dataRange.intersection(viewRange);
    if (columns.isEmpty())
        return FrameRange();
    const int32_t h = m_framesPerColumn;
    const int32_t extra = m_windowLength > h ? m_windowLength - h : 0;
    return FrameRange(columns.start * h, columns.end * h + extra);
}

int32_t SpectrogramColumnModel::readFrames(const FrameRange& range, int32_t position)
{
    const int32_t frames = framesForColumns(range.length());
    if (frames <= 0 || !m_source)
        return 0;
    ensureFrameBuffer(position + frames);
    const int32_t w = m_windowLength;
    const int32_t h = m_framesPerColumn;
    const int32_t first = range.start * h - w / 2;
    float* at = m_frameBuffer.data() + position;
    if (w >= h) {
        m_source->read(at, first, frames, true, false);
    } else {
        for (int32_t k = 0; k < range.length(); ++k)
            m_source->read(at + static_cast<std::ptrdiff_t>(k) * w, first + k * h, w, true, false);
    }
    return frames;
}

void SpectrogramColumnModel::computeColumns(
    SpectrogramResultSlot& slot, const FrameRange& range, int32_t position, bool placeAfter)
{
    if (range.isEmpty() || m_binCount <= 0 || !m_enabled || m_spectrum.empty())
        return;
    m_computedRange.unite(range);
    slot.reserveColumns(range, placeAfter);
    const int32_t stride = std::min(m_windowLength, m_framesPerColumn);
    const int32_t rows = std::min(m_binCount, static_cast<int32_t>(m_spectrum.size()));
    const double bottom = m_colorMapTop - m_colorMapRange;
    const double scale = m_colorMapRange > 0.0 ? 1.0 / m_colorMapRange : 0.0;
    Analyzer::TransformArgs args;
    args.peakAnalyzer = m_peakFinder.get();
    for (int32_t k = 0; k < range.length(); ++k) {
        const int32_t column = range.start + k;
        float* peaks = nullptr;
        float* data = slot.column(column, &peaks);
        if (!data)
            continue;
        // Column c analyses the frames [c H - W / 2, c H - W / 2 + W).
        const int32_t start = column * m_framesPerColumn - m_windowLength / 2;
        args.frameRange = FrameRange(start, start + m_windowLength);
        args.peaks = peaks;
        m_analyzer.calculatePowerSpectrum(
            m_frameBuffer.data() + position + static_cast<std::ptrdiff_t>(k) * stride, m_spectrum.data(),
            args);
        for (int32_t r = 0; r < rows; ++r)
            data[r] = static_cast<float>((m_spectrum[static_cast<std::size_t>(r)] - bottom) * scale);
        std::fill(data + rows, data + m_binCount, 0.0f);
        ++m_computedColumns;
    }
}

void SpectrogramColumnModel::update(const FreqViewRequestRecord& request, bool resetAfter)
{
    const FrameRange oldValid = viewRange;
    const FrameRange oldData = dataRange;
    const int32_t level = request.updateLevel;
    m_computedColumns = 0;
    m_computedRange = FrameRange();

    viewRange = request.requestedColumns;
    dataRange = request.growingSource ? request.pendingDataColumns : request.dataColumns;
    // A growing recording's new columns have data before the committed extent catches up.
    availableRange = request.dataColumns;
    if (request.growingSource)
        availableRange.unite(request.pendingDataColumns);
    const int32_t window = std::max(0, std::min(2 * request.binCount, request.windowLength));
    const int32_t columns = std::max(0, request.columnCount);
    const int32_t hop = std::max(1, request.framesPerColumn);
    const int32_t bins = std::max(0, request.binCount);
    // While the take records, a column is computed once all of its audio has arrived, never
    // before: a column computed from a part of its window would stay so.
    if (request.dataEndOpen) {
        const int32_t complete = columnsEndingBy(request.dataFrames, window, hop);
        dataRange = cutAt(dataRange, complete);
        availableRange = cutAt(availableRange, complete);
    }
    // Columns of another size or spacing cannot stay in the ring: new dimensions recompute everything.
    const bool dimensionsChanged = window != m_preparedWindow || columns != m_columnCount
        || hop != m_framesPerColumn || bins != m_binCount
        || (m_source && m_source->getSampleRate() != m_preparedSampleRate);
    const bool geometryChanged = request.geometryChanged || dimensionsChanged;
    m_columnCount = columns;
    m_windowLength = window;
    m_framesPerColumn = hop;
    m_binCount = bins;

    if (geometryChanged) {
        m_colorMapTop = request.colorMapTop;
        m_colorMapRange = request.colorMapRange;
        setUpGeometry();
    }

    // New geometry restarts the ring, and new colour levels change every column: both recompute.
    bool force = geometryChanged || request.settingsChanged || fullRecompute() || level < 3
        || m_fullRecomputeRequested.exchange(false, std::memory_order_acq_rel);

    SpectrogramResultSlot& slot = m_exchange.writeTarget();
    slot.rowsOverride = m_binCount;
    // A block keeps the rows it was laid out with: a new peak count recomputes every column.
    const int32_t peakRows = m_peakFinder ? 2 * m_peakCount : 0;
    if (slot.secondaryRows != peakRows) {
        slot.secondaryRows = peakRows;
        force = true;
    }
    if (m_exchange.generation() != m_exchangeGeneration) {
        m_exchangeGeneration = m_exchange.generation();
        force = true;
    }
    if (force) {
        // Earlier unpublished blocks are superseded by the whole range.
        slot.clearCounts();
        slot.invalidate = true;
    }

    RangeModel::update(oldValid, oldData, force);
    setFullRecompute(false);

    slot.columnWindow = { viewRange.start, viewRange.end };
    slot.columnCount = m_columnCount;
    slot.framesPerColumn = m_framesPerColumn;

    if (m_enabled) {
        // A forced step (every level below 3 is one) recomputes the whole range from ring slot 0.
        if (force) {
            const FrameRange all = dataRange.intersection(viewRange);
            readFrames(all, 0);
            computeColumns(slot, all, 0, true);
        } else {
            const FrameRange first = invalidRange(0);
            const FrameRange second = invalidRange(1);
            const int32_t firstFrames = readFrames(first, 0);
            computeColumns(slot, first, 0, viewRange.start >= oldValid.start);
            readFrames(second, firstFrames);
            computeColumns(slot, second, firstFrames, true);
        }
    }
    slot.ringPosition = { ringSize(), ringOffset() };

    setFrameRange(!request.selection.isEmpty(), request.selection, m_framesPerColumn);
    slot.updated = true;
    if (resetAfter)
        RangeModel::reset();
}
