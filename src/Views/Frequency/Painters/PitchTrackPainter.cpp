/*
 * Draws a pitch curve over a spectrogram, either as broken polylines through a line sink or as
 * separate points through a particle sink. resize supplies the view size and axis direction that
 * the colour texture and the coordinates depend on, and updateColors supplies the colour and width
 * that both draw calls read. The painter releases the colour texture itself while the line sink
 * merely refers to it, so the sink is detached before each release.
 */
#include "Views/Frequency/Painters/PitchTrackPainter.h"

#include "Analysis/Display/LinLogConverter.h"
#include "Rhi/Base/RhiRenderContext.h"
#include "Rhi/Sinks/BufferSetScope.h"
#include "Rhi/Sinks/RhiResources.h"
#include "Rhi/Viewport/RhiRenderer.h"
#include "Settings/Analyzer/AnalyzerDisplayType.h"
#include "Settings/Colors/ColorGradientModel.h"
#include "Settings/Colors/ColorGradientTable.h"
#include "Settings/Colors/ColorTable.h"
#include "Settings/Options/KalventGraphOptions.h"

#include <cmath>

namespace {
constexpr int kColorRows = 3;
constexpr int kColorMapEntries = 4096;

// 0xAARRGGBB with the entry's alpha.
uint32_t argbOf(int id, bool withAlpha)
{
    QColor c = ColorTable::getQColor(id);
    if (!withAlpha)
        c.setAlpha(255);
    return c.rgba();
}

void setPixel(QImage& image, int x, int y, QRgb argb)
{
    // Format_RGBA8888 stores its bytes in the order red, green, blue, alpha on every platform,
    // whereas a QRgb is a packed ARGB number, so the bytes are written one by one. x and y must
    // lie inside the image.
    uchar* p = image.scanLine(y) + 4 * x;
    p[0] = uchar(qRed(argb));
    p[1] = uchar(qGreen(argb));
    p[2] = uchar(qBlue(argb));
    p[3] = uchar(qAlpha(argb));
}
}

PitchTrackPainter::PitchTrackPainter()
    : m_lineSink(std::make_unique<LineNormalSinkWithBreaks>(false, false))
    , m_pointSink(std::make_unique<ParticleSinkRhi>())
{
}

PitchTrackPainter::~PitchTrackPainter()
{
    releaseColorTexture();
}

void PitchTrackPainter::initialize(RhiRenderContext& ctx, bool colouredByFrequency)
{
    releaseColorTexture();
    m_textureBuilt = false;
    m_lineSink = std::make_unique<LineNormalSinkWithBreaks>(colouredByFrequency, false);
    if (colouredByFrequency)
        m_lineSink->setNumRows(kColorRows);
    m_pointSink = std::make_unique<ParticleSinkRhi>();
    m_lineSink->initializeAndUpload(ctx);
    m_pointSink->initializeAndUpload(ctx);
    // The new sinks know no size yet, so the last one is passed on; before the first resize there
    // is none to pass.
    if (m_width > 0 && m_height > 0)
        resize(m_width, m_height, m_ratio, m_frequencyVertical);
}

void PitchTrackPainter::resize(int width, int height, double ratio, bool frequencyVertical)
{
    m_width = width;
    m_height = height;
    m_ratio = ratio;
    m_frequencyVertical = frequencyVertical;
    m_lineSink->setIsVertical(frequencyVertical);
    m_lineSink->onResize(width, height, ratio);
    m_pointSink->onResize(width, height, ratio);
}

void PitchTrackPainter::releaseColorTexture()
{
    // The sink must let go of the texture before it is released, or it would keep a dangling
    // pointer.
    if (m_lineSink)
        m_lineSink->setTexture(nullptr);
    RhiResources::release(m_colorTexture);
    m_textureBuilt = false;
}

void PitchTrackPainter::updateColors()
{
    m_color = argbOf(ColorTable::PitchLine, true);
    m_lineWidth = ColorTable::getScaledLineWidth(ColorTable::PitchLine);
}

void PitchTrackPainter::buildColorTexture(const LinLogConverter& axis, RhiRenderContext& ctx)
{
    // One texel per pixel along the frequency axis, so a change of size or orientation needs a new
    // image.
    const int length = m_frequencyVertical ? m_height : m_width;
    if (length < 1 || !ctx.rhi)
        return;
    QImage image(length, kColorRows, QImage::Format_RGBA8888);
    const Options::AnalyzerDisplayType& type = Options::KalventGraphOptions::global().analyzerDisplayType();
    const ColorGradientModel* map = m_lookup ? m_lookup(type.pitchFrequencyColorMap) : nullptr;
    if (!map) {
        // Without a colour map row 0 is filled with the plain pitch line colour.
        for (int i = 0; i < length; ++i)
            setPixel(image, i, 0, argbOf(ColorTable::PitchLine, false));
    } else {
        ColorGradientModel gradient(*map);
        ColorGradientTable table(kColorMapEntries, 0);
        gradient.fillTable(table, ColorTable::getColorRgb(ColorTable::Background), 0.0f);
        const int n = int(table.entries.size());
        for (int i = 0; i < length; ++i) {
            double f = axis.pixelToFrequency(axis.firstPixel() + i);
            // Folds the frequency by octaves into 110 to 220 Hz: 660 goes to 330 and then 165.
            // Zero must stay out of the first loop, since doubling it would never reach 110.
            if (f > 0.0) {
                while (f < 110.0)
                    f *= 2.0;
                while (f > 220.0)
                    f /= 2.0;
            } else {
                f = 110.0;
            }
            // Spreads 110 to 220 Hz over the whole table, with 165 Hz in the middle: for 4096
            // entries 110 gives 0, 165 gives 2048 and 220 gives 4095.
            const long index = std::clamp(std::lround((f - 165.0) * (n - 1) / 110.0 + (n - 1) / 2.0), 0L, long(n - 1));
            const QColor c = n > 0 ? ColorTable::toQColor(table.entries[size_t(index)]) : QColor(Qt::white);
            setPixel(image, i, 0, c.rgba() | 0xFF000000u);
        }
    }
    for (int i = 0; i < length; ++i) {
        setPixel(image, i, 1, argbOf(ColorTable::MeanPitchLine, false));
        setPixel(image, i, 2, argbOf(ColorTable::ReferencePitchLine, false));
    }
    // A texture of the right size is kept and only its content is uploaded again.
    if (!m_colorTexture || m_colorTexture->pixelSize() != image.size()) {
        m_lineSink->setTexture(nullptr);
        RhiResources::release(m_colorTexture);
        m_colorTexture = ctx.rhi->newTexture(QRhiTexture::RGBA8, image.size(), 1, {});
        if (!m_colorTexture->create()) {
            RhiResources::release(m_colorTexture);
            return;
        }
    }
    m_lineSink->setTexture(m_colorTexture);
    m_colorImage = image;
    if (ctx.resourceUpdates)
        ctx.resourceUpdates->uploadTexture(m_colorTexture, m_colorImage);
    m_textureBuilt = true;
}

float PitchTrackPainter::frequencyNdc(const LinLogConverter& axis, double frequency) const
{
    const double extent = m_frequencyVertical ? m_height : m_width;
    // The added 0.5 aims at the pixel's centre: with an extent of 200 the first pixel maps to
    // -0.995, not -1.
    return float((axis.frequencyToPixel(frequency) - axis.firstPixel() + 0.5) * 2.0 / extent - 1.0);
}

void PitchTrackPainter::drawLines(
    const Track& track, const Mapping& mapping, const LinLogConverter& axis, RhiRenderContext& ctx)
{
    // Both arrays must have the same length and reach columnCount, because the loops below index
    // them without further checks. A negative first column is refused here, while drawPoints
    // starts at 0 instead.
    if (!track.pitch || !track.breaks || track.pitchCount != track.breakCount || track.pitchCount < mapping.columnCount
        || mapping.firstColumn < 0)
        return;
    const int step = std::max(1, mapping.step);
    LineNormalSinkWithBreaks& sink = *m_lineSink;
    {
        // The inner block ends this scope before the sink is enqueued.
        BufferSetScope<LineNormalSinkInstanceData> scope(sink);
        sink.setUniformColor(m_color);
        // The tolerance is relative for widths above 1 and absolute below, so rounding differences
        // do not count as a new width.
        if (std::abs(sink.lineWidth() - m_lineWidth) > 1e-5f * std::max(1.0f, std::abs(m_lineWidth)))
            sink.setLineWidth(m_lineWidth);
        else
            sink.updateLineWidth();
        if (sink.hasTexture())
            sink.setRowForActiveBufferSet(0);
        sink.setMVPMatrix(QMatrix4x4());

        const auto point = [&](int column) {
            const float f = frequencyNdc(axis, track.pitch[column]);
            if (m_frequencyVertical)
                return QPointF((column - mapping.origin) * mapping.scale + mapping.offset, f);
            // Time runs downwards from the origin: with a span of 100, a column 50 past the origin
            // gives -1. A span of 0 puts all columns at 0 instead of dividing by it.
            const double t = mapping.span != 0.0 ? (column - mapping.origin) * (-2.0 / mapping.span) : 0.0;
            return QPointF(f, t);
        };
        const auto add = [&](int column) {
            const QPointF p = point(column);
            sink.appendPoint(float(p.x()), float(p.y()));
        };

        int c = mapping.firstColumn;
        while (c < mapping.columnCount && track.pitch[c] < 1.0f)
            ++c;
        if (c >= mapping.columnCount)
            return;
        // Holds a possible line start that is written only once a later column joins it, so a lone
        // pitch value leaves no line of one point.
        int pending = c;
        for (int k = c + step; k < mapping.columnCount; k += step) {
            // A break value of 800 or more ends the line before this column, which then becomes
            // the pending start of the next one.
            const bool voiced = track.pitch[k] > 1.0f;
            const bool valid = voiced && track.breaks[k] < 800.0f;
            bool joins;
            if (m_frequencyVertical) {
                // Here the previous sampled column must have a pitch too, so gaps split the line;
                // in the other orientation they are bridged. Pitches 200, 210, 0, 220, 230 with
                // low break values and step 1 give two lines, columns 0-1 and 3-4, here, but one
                // line through 0, 1, 3 and 4 there.
                joins = valid && track.pitch[k - step] > 1.0f;
                if (!joins)
                    pending = voiced ? k : -1;
            } else {
                joins = valid;
                if (!joins && voiced)
                    pending = k;
            }
            if (!joins)
                continue;
            if (pending >= 0) {
                sink.endLine();
                add(pending);
                pending = -1;
            }
            add(k);
        }
        sink.endLine();
    }
    if (ctx.renderer)
        sink.enqueue(*ctx.renderer);
}

void PitchTrackPainter::drawPoints(
    const Track& track, const Mapping& mapping, const LinLogConverter& axis, RhiRenderContext& ctx)
{
    if (!track.pitch || track.pitchCount < mapping.columnCount)
        return;
    const int step = std::max(1, mapping.step);
    ParticleSinkRhi& sink = *m_pointSink;
    sink.beginBufferSet();
    sink.setPointSize(m_lineWidth);
    sink.setColor(m_color);
    // Rounds the start down to a multiple of step, so the same columns are sampled as the first
    // column moves: 13 with step 5 starts at 10.
    for (int c = std::max(0, mapping.firstColumn / step * step); c < mapping.columnCount; c += step) {
        if (track.pitch[c] <= 1.0f)
            continue;
        const float f = frequencyNdc(axis, track.pitch[c]);
        float x;
        float y;
        if (m_frequencyVertical) {
            x = float((c - mapping.origin) * mapping.scale + mapping.offset);
            y = f;
        } else {
            x = f;
            y = float(mapping.span != 0.0 ? (c - mapping.origin) * (-2.0 / mapping.span) : 0.0);
        }
        sink.appendRecord(QVector3D(x, y, 1.0f));
    }
    sink.ensureBuffers();
    // When no column had a pitch the sink is empty and is not enqueued.
    if (ctx.renderer && sink.hasContent())
        sink.enqueue(*ctx.renderer);
}
