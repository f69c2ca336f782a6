/*
 * Fills two line sinks with thin reference lines and queues them on the renderer. draw compares
 * the frequency range, scale mode, orientation and line type with those of the last rebuild, then
 * either queues the kept list again or refills it with frequency and level lines; vibrato lines go
 * to the second sink. resize must come before the first draw, because the pixel sizes that
 * addDeviceLine uses are zero until then.
 */
#include "Views/Frequency/Painters/BackgroundLinePainter.h"

#include "Analysis/Display/FrequencyConverter.h"
#include "Analysis/Display/LinLogConverter.h"
#include "Rhi/Base/RhiRenderContext.h"
#include "Rhi/Sinks/LineSinkPen.h"
#include "Settings/Colors/ColorTable.h"
#include "Settings/Options/KalventGraphOptions.h"

#include <algorithm>
#include <cmath>

BackgroundLinePainter::BackgroundLinePainter(int sinkBlendMode)
    : m_sink(sinkBlendMode)
{
}

void BackgroundLinePainter::resize(int width, int height, double ratio)
{
    m_width = width;
    m_height = height;
    m_ratio = ratio;
    // The size of one device pixel in normalised coordinates, which span 2: width 500 at ratio 2
    // gives 0.002.
    m_ndcPixelX = width > 0 ? 2.0 / (ratio * width) : 0.0;
    m_ndcPixelY = height > 0 ? 2.0 / (ratio * height) : 0.0;
    // The kept rectangles were built with the old pixel size; an impossible low frequency makes
    // the next draw rebuild them.
    m_lowFrequency = -1.0;
    m_highFrequency = -1.0;
    m_sink.onResize(width, height, ratio);
    m_cycleSink.onResize(width, height, ratio);
}

bool BackgroundLinePainter::initialize(RhiRenderContext& ctx)
{
    const bool lines = m_sink.initializeAndUpload(ctx);
    // The second sink is initialised even when the first fails, since its call stands before the
    // &&.
    return m_cycleSink.initializeAndUpload(ctx) && lines;
}

void BackgroundLinePainter::updateColor()
{
    // Sink colours are 0xAARRGGBB.
    m_color = ColorTable::getQColor(ColorTable::TemperedLine).rgba() | 0xFF000000u;
    // The colour is stored with each line, so the list must be rebuilt to show a new one.
    m_lowFrequency = -1.0;
}

void BackgroundLinePainter::setVibrato(const std::vector<double>* positions, VibratoMapping* mapping)
{
    // Both pointers are set or both are null, so draw tests only the positions.
    m_vibratoPositions = positions && mapping ? positions : nullptr;
    m_vibratoMapping = positions && mapping ? mapping : nullptr;
}

void BackgroundLinePainter::draw(
    const LinLogConverter& axis, bool frequencyVertical, RhiRenderContext& ctx, const LevelRange* levels)
{
    const Options::KalventGraphOptions& options = Options::KalventGraphOptions::global();
    if (!levels && !options.drawTempered && !m_vibratoPositions)
        return;
    const double low = axis.pixelToFrequency(axis.firstPixel());
    const double high = axis.pixelToFrequency(axis.endPixel());
    const int lineType
        = axis.isLogarithmic() ? options.frequencyBackgroundLineTypeLog : options.frequencyBackgroundLineTypeLin;
    const bool unchanged = low == m_lowFrequency && high == m_highFrequency && axis.scaleMode() == m_scaleMode
        && frequencyVertical == m_frequencyVertical && lineType == m_lineType;
    // Level, vibrato and view-given positions can change without changing the compared values, so
    // they rule out reuse.
    if (unchanged && !levels && !m_vibratoPositions && !(lineType == 1 && m_positions)) {
        if (ctx.renderer)
            m_sink.enqueue(*ctx.renderer);
        return;
    }
    m_lowFrequency = low;
    m_highFrequency = high;
    m_scaleMode = axis.scaleMode();
    m_frequencyVertical = frequencyVertical;
    m_lineType = lineType;
    m_sink.clear();
    m_lineCount = 0;

    if (options.drawTempered) {
        // Without positions from the view (no frequency scale beside it), the scale-tick type
        // follows the spacing.
        if (lineType == 1 && m_positions && !m_positions->empty()) {
            LineSinkPen pen(m_sink, false);
            pen.color = m_color;
            for (double position : *m_positions) {
                if (frequencyVertical)
                    pen.horizontalLine(m_height - 1 - position);
                else
                    pen.verticalLine(position);
                ++m_lineCount;
            }
        } else {
            drawFrequencyLines(axis, lineType, frequencyVertical);
        }
    }
    if (levels)
        drawLevelLines(*levels, frequencyVertical);
    m_cycleSink.clear();
    if (m_vibratoPositions)
        drawVibratoLines(frequencyVertical);
    if (ctx.renderer) {
        m_sink.enqueue(*ctx.renderer);
        if (m_vibratoPositions)
            m_cycleSink.enqueue(*ctx.renderer);
    }
}

// Device pixel 0 starts at the -1 edge. Callers pass whole numbers so that the rectangle covers
// exactly one row or column of pixels.
void BackgroundLinePainter::addDeviceLine(double devicePixel, bool horizontalLine, LineSinkRhi& sink)
{
    if (horizontalLine) {
        const float y0 = float(devicePixel * m_ndcPixelY - 1.0);
        sink.addRect(m_color, -1.0f, 1.0f, y0, float(y0 + m_ndcPixelY));
    } else {
        const float x0 = float(devicePixel * m_ndcPixelX - 1.0);
        sink.addRect(m_color, x0, float(x0 + m_ndcPixelX), -1.0f, 1.0f);
    }
    ++m_lineCount;
}

void BackgroundLinePainter::drawFrequencyLines(const LinLogConverter& axis, int lineType, bool frequencyVertical)
{
    const auto axisPixel = [&axis](double f) { return axis.frequencyToPixel(f) - axis.firstPixel(); };
    if (lineType == 0) {
        const FrequencyConverter& notes = FrequencyConverter::getInstance();
        const int first = notes.noteIndex(m_lowFrequency);
        const int last = notes.noteIndex(m_highFrequency);
        for (int note = first; note <= last; ++note)
            addDeviceLine(
                std::floor(m_ratio * axisPixel(notes.noteFrequency(note))), frequencyVertical, m_sink);
        return;
    }
    const double spacing = Options::KalventGraphOptions::global().frequencyBackgroundLineSpacing;
    if (!(spacing > 0.0))
        return;
    // Starts at the first multiple, not at the low end, so lines below the visible range are added
    // and counted too.
    for (double f = spacing; f <= m_highFrequency; f += spacing)
        addDeviceLine(std::round(m_ratio * axisPixel(f)), frequencyVertical, m_sink);
}

void BackgroundLinePainter::drawVibratoLines(bool frequencyVertical)
{
    const std::vector<double>& positions = *m_vibratoPositions;
    VibratoMapping& mapping = *m_vibratoMapping;
    if (positions.empty() || !(mapping.span > 0.0))
        return;
    // The list may have shrunk since the index was remembered. From there the walk goes back, then
    // forward, to the first position not before firstColumn: with 10, 20, 30, 40, firstColumn 25
    // and index 3, it steps back to 20 and stops at 30.
    int i = std::clamp(mapping.rememberedIndex, 0, int(positions.size()) - 1);
    while (i > 0 && positions[size_t(i)] > mapping.firstColumn)
        --i;
    while (i + 1 < int(positions.size()) && positions[size_t(i)] < mapping.firstColumn)
        ++i;
    mapping.rememberedIndex = i;
    const double length = frequencyVertical ? m_width : m_height;
    for (; i < int(positions.size()); ++i) {
        const double p = positions[size_t(i)];
        // With centre 100, span 200 and length 400, column 150 lands at 300, or at 100 when time
        // runs the other way.
        const double pixel = frequencyVertical ? (p - mapping.centre) * length / mapping.span + length / 2
                                               : (mapping.centre - p) * length / mapping.span + length / 2;
        addDeviceLine(std::floor(m_ratio * pixel), !frequencyVertical, m_cycleSink);
        // Tested after drawing, so one line past lastColumn is added; stopping here relies on
        // sorted positions.
        if (p > mapping.lastColumn)
            break;
    }
}

void BackgroundLinePainter::drawLevelLines(const LevelRange& levels, bool frequencyVertical)
{
    // This option is used as the spacing between level lines; zero or less draws none.
    const double s = Options::KalventGraphOptions::global().drawDecibelLines;
    if (!(s > 0.0) || !(levels.span > 0.0))
        return;
    // Only multiples of the spacing inside the range are kept: spacing 10, centre -50 and span 95
    // give -90 to -10.
    const double from = s * std::ceil((levels.centre - levels.span / 2) / s);
    const double to = s * std::floor((levels.centre + levels.span / 2) / s);
    // The small tolerance keeps the last line when repeated addition overshoots slightly.
    for (double v = from; v <= to + 1e-9; v += s)
        addDeviceLine(std::round((v - levels.centre) * levels.pixelsPerDb + levels.halfLength),
            !frequencyVertical, m_sink);
}
