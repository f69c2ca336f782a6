/*
 * Turns the peak pairs carried by spectrogram records into coloured points at their pixel centres.
 * take() writes each new view column into its ring row and remembers where the visible window
 * starts in the ring; draw() walks the same window from that start and rebuilds all points each
 * frame. A record therefore has to pass through take() before draw() can show its columns. Size,
 * colour and point size are kept here between frames and handed to the sink.
 */
#include "Views/Frequency/Painters/SpectrogramPeakMarks.h"

#include "Analysis/Display/LinLogConverter.h"
#include "Analysis/Spectrum/SpectrogramResultSlot.h"
#include "Rhi/Base/RhiRenderContext.h"
#include "Rhi/Viewport/RhiRenderer.h"
#include "Settings/Colors/ColorTable.h"

#include <QVector3D>

#include <algorithm>

SpectrogramPeakMarks::SpectrogramPeakMarks(bool frequencyVertical)
    : m_frequencyVertical(frequencyVertical)
    , m_sink(std::make_unique<ParticleSinkRhi>())
{
}

void SpectrogramPeakMarks::initialize(RhiRenderContext& ctx)
{
    m_sink = std::make_unique<ParticleSinkRhi>();
    m_sink->initializeAndUpload(ctx);
    // The replacement sink knows no size yet, so the last one is replayed; zero means that no
    // usable resize has arrived.
    if (m_width > 0 && m_height > 0)
        m_sink->onResize(m_width, m_height, m_ratio);
}

void SpectrogramPeakMarks::resize(int width, int height, double ratio)
{
    m_width = width;
    m_height = height;
    m_ratio = ratio;
    m_sink->onResize(width, height, ratio);
}

void SpectrogramPeakMarks::updateColors()
{
    m_color = ColorTable::getQColor(ColorTable::PeaksLine).rgb();
    m_size = ColorTable::getScaledLineWidth(ColorTable::PeaksLine);
}

void SpectrogramPeakMarks::take(const SpectrogramResultSlot& record)
{
    const int rows = std::max(0, record.secondaryRows);
    const int ringSize = std::max(0, record.ringPosition.first);
    // A record that starts afresh empties the ring, as it does the ring texture.
    if (record.invalidate || rows != m_rows || ringSize != m_ringSize) {
        m_rows = rows;
        m_ringSize = ringSize;
        m_ring.assign(size_t(ringSize) * size_t(rows), 0.0f);
    }
    if (record.updated || record.holdsBlocks())
        m_ringStart = record.ringPosition.second;
    const int ringStart = record.ringPosition.second;
    if (rows <= 0 || ringSize <= 0 || ringStart < 0 || ringStart >= ringSize)
        return;
    const int firstVisible = record.columnWindow.first;
    // Limiting the window to one ring length keeps two columns from landing on the same ring row.
    const int endVisible = std::min(record.columnWindow.second, firstVisible + ringSize);
    for (int b = 0; b < record.usedBlocks && size_t(b) < record.blocks.size(); ++b) {
        const SpectrogramColumnBlock& block = record.blocks[size_t(b)];
        if (block.rowsB != rows)
            continue;
        for (int c = std::max(block.first, firstVisible); c < std::min(block.end, endVisible); ++c) {
            // With ringSize 100 and ringStart 90, the column 15 after the first visible one goes
            // to row 105 % 100 = 5.
            const int row = (ringStart + (c - firstVisible)) % ringSize;
            const float* pairs = block.secondaryColumn(c);
            std::copy(pairs, pairs + rows, m_ring.begin() + std::ptrdiff_t(row) * rows);
        }
    }
}

void SpectrogramPeakMarks::draw(const SpectrogramResultSlot& record, int columnOffset,
    const LinLogConverter& axis, bool shown, RhiRenderContext& ctx)
{
    m_sink->clear();
    if (!shown || m_rows < 2 || m_ringSize <= 0 || m_width <= 0 || m_height <= 0)
        return;
    m_sink->beginBufferSet();
    m_sink->setPointSize(m_size);
    m_sink->setColor(m_color);
    const int first = record.columnWindow.first;
    const int end = std::min(record.columnWindow.second, first + m_ringSize);
    const double timeLength = m_frequencyVertical ? m_width : m_height;
    const double frequencyLength = m_frequencyVertical ? m_height : m_width;
    for (int c = first; c < end; ++c) {
        // The double modulo keeps the row in range even for a negative start, since take() stores
        // the start before it checks it.
        const int row = ((m_ringStart + (c - first)) % m_ringSize + m_ringSize) % m_ringSize;
        const float* pairs = m_ring.data() + std::ptrdiff_t(row) * m_rows;
        // A column is one pixel along time; its mark sits at the column's middle.
        const double time = (c - first + columnOffset + 0.5) * 2.0 / timeLength - 1.0;
        for (int k = 0; k + 1 < m_rows; k += 2) {
            // Only the Hz half of a pair is used. The negated test skips empty zero slots and NaN
            // alike.
            if (!(pairs[k] > 0.0f))
                continue;
            const double pixel = axis.frequencyToPixel(pairs[k]) - axis.firstPixel();
            if (pixel < 0.0 || pixel >= frequencyLength)
                continue;
            // Pixel 49.5 of 200 gives 50 * 2 / 200 - 1 = -0.5.
            const float frequency = float((pixel + 0.5) * 2.0 / frequencyLength - 1.0);
            m_sink->appendRecord(m_frequencyVertical ? QVector3D(float(time), frequency, 1.0f)
                                                     : QVector3D(frequency, float(-time), 1.0f));
        }
    }
    m_sink->ensureBuffers();
    if (ctx.renderer && m_sink->hasContent())
        m_sink->enqueue(*ctx.renderer);
}
