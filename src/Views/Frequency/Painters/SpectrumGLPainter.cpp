/*
 * Draws one frame of the spectrum view by converting dB levels and frequencies to normalized
 * device coordinates and feeding them to line and polygon sinks. renderOverlays() runs the whole
 * sequence: it renews device resources and the fill sink if needed, fixes the level axis, then
 * queues background lines, curves, cursor, sliders and handles, and places the labels last.
 * m_generation and m_synced decide what is rebuilt; m_top and m_bottom are shared by everything
 * that calls levelNdc(), so they have to be set before any drawing.
 */
#include "Views/Frequency/Painters/SpectrumGLPainter.h"

#include "Analysis/Display/LinLogConverter.h"
#include "Rhi/Base/RhiGraphicsGeneration.h"
#include "Rhi/Base/RhiRenderContext.h"
#include "Rhi/Sinks/BufferSetScope.h"
#include "Rhi/Sinks/LineSinkPen.h"
#include "Rhi/Sinks/MonochromePolygonSinkRhi.h"
#include "Rhi/Sinks/TexturedPolygonSinkRhi.h"
#include "Rhi/Viewport/RhiRenderer.h"
#include "Settings/Analyzer/AnalyzerDisplayType.h"
#include "Settings/Colors/ColorTable.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Views/Frequency/Painters/SpectrumPainterSource.h"
#include "Views/Frequency/Spectrum/SpectrumRecord.h"
#include "Views/Frequency/View/GLPainterParent.h"

#include <QMatrix4x4>

#include <cmath>

namespace {
constexpr int kMaxHarmonicLabels = 16;
constexpr double kLabelFloorDb = -100.0;

Options::KalventGraphOptions& options()
{
    return Options::KalventGraphOptions::global();
}

uint32_t opaqueArgb(int id)
{
    // Forces the alpha byte to 255, whatever transparency the colour table holds.
    return ColorTable::getQColor(id).rgba() | 0xFF000000u;
}

// The matrix that exchanges x and y: fills are built with frequency along x and drawn down to y = -1.
QMatrix4x4 swapAxes()
{
    return QMatrix4x4(0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1);
}
}

SpectrumGLPainter::SpectrumGLPainter(
    GLPainterParent& parent, SpectrumPainterSource& source, bool frequencyVertical, int laneIndex)
    : m_parent(parent)
    , m_source(source)
    , m_frequencyVertical(frequencyVertical)
    , m_handles(laneIndex, true)
{
    m_handles.setFrequencyVertical(frequencyVertical);
}

SpectrumGLPainter::~SpectrumGLPainter() = default;

void SpectrumGLPainter::updateColors()
{
    m_spectrumColor = opaqueArgb(ColorTable::SpectrumLine);
    m_spectrumWidth = ColorTable::getScaledLineWidth(ColorTable::SpectrumLine);
    m_unfilteredColor = opaqueArgb(ColorTable::UnfilteredSpectrumLine);
    m_unfilteredWidth = ColorTable::getScaledLineWidth(ColorTable::UnfilteredSpectrumLine);
    m_resonanceColor = opaqueArgb(ColorTable::ResonanceCurveLine);
    m_resonanceWidth = ColorTable::getScaledLineWidth(ColorTable::ResonanceCurveLine);
    m_smoothedColor = opaqueArgb(ColorTable::SmoothedCurveLine);
    m_smoothedWidth = ColorTable::getScaledLineWidth(ColorTable::SmoothedCurveLine);
    m_backgroundLines.updateColor();
    // Makes the next renderOverlays() go through prepareFill(), which builds a new fill sink.
    m_synced = false;
}

void SpectrumGLPainter::setBackgroundLinePositions(const std::vector<double>& positions)
{
    // The background painter is given a pointer to this member, not to the caller's vector, so the
    // copy has to live as long as that painter uses it.
    m_linePositions = positions;
    m_backgroundLines.setLinePositions(&m_linePositions);
}

void SpectrumGLPainter::resize(int width, int height, double ratio)
{
    m_width = width;
    m_height = height;
    m_ratio = ratio;
    m_cursorSink.onResize(width, height, ratio);
    m_curveSink.onResize(width, height, ratio);
    m_secondCurveSink.onResize(width, height, ratio);
    // There is no fill sink before the first prepareFill(), which applies the stored size itself.
    if (m_fillSink)
        m_fillSink->onResize(width, height, ratio);
    m_backgroundLines.resize(width, height, ratio);
    m_handles.resize(width, height, ratio);
}

void SpectrumGLPainter::initialize(RhiRenderContext& ctx)
{
    const uint64_t generation = RhiGraphicsGeneration::current();
    // Generation 0 means never initialized. A matching generation returns at once, which lets
    // renderOverlays() call this every frame; a different one uploads the sinks again and forces a
    // new fill sink.
    if (m_generation != 0 && m_generation == generation)
        return;
    updateColors();
    m_cursorSink.initializeAndUpload(ctx);
    m_curveSink.initializeAndUpload(ctx);
    m_secondCurveSink.initializeAndUpload(ctx);
    m_backgroundLines.initialize(ctx);
    m_handles.initialize(ctx);
    m_generation = generation;
    m_synced = false;
}

bool SpectrumGLPainter::drawsFill() const
{
    // Together with drawsCurve(): type 0 is a curve alone, 1 and 3 are a fill alone, 2 and 4
    // upwards are both. The initial -1 draws neither.
    return m_spectrumType >= 1;
}

bool SpectrumGLPainter::drawsCurve() const
{
    return m_spectrumType == 0 || m_spectrumType == 2 || m_spectrumType >= 4;
}

void SpectrumGLPainter::prepareFill(RhiRenderContext& ctx)
{
    const Options::AnalyzerDisplayType& type = options().analyzerDisplayType();
    // Transparency and type are latched here and hold until m_synced is cleared, whereas
    // renderOverlays() reads the other display switches afresh each frame.
    m_transparency = type.useSpectrumTransparency;
    m_spectrumType = type.spectrumType2;
    // Types 1 and 2 fill in one colour, the others through the colour gradient.
    if (m_spectrumType == 1 || m_spectrumType == 2)
        m_fillSink = std::make_unique<MonochromePolygonSinkRhi>(ColorTable::SpectrumFill, m_transparency);
    else
        m_fillSink = std::make_unique<TexturedPolygonSinkRhi>(m_transparency, m_spectrumType == 4);
    // The gradient is handed over only once the sink reports a successful upload.
    if (m_fillSink->initializeAndUpload(ctx))
        m_fillSink->setGradient(ctx, options().colorGradient());
    m_fillSink->onResize(m_width, m_height, m_ratio);
    m_curveSink.setIsVertical(m_frequencyVertical);
    m_secondCurveSink.setIsVertical(m_frequencyVertical);
    m_curveSink.onResize(m_width, m_height, m_ratio);
    m_secondCurveSink.onResize(m_width, m_height, m_ratio);
    m_backgroundLines.updateColor();
    m_synced = true;
}

void SpectrumGLPainter::updateLevelAxis()
{
    const Options::AnalyzerData& analysis = options().analyzerData;
    // A normalized spectrum has its top at 0 dB. Otherwise the axis reaches below the model's
    // range by the extra range: top 0, range 90 and extra 10 give a bottom of -100.
    if (options().analyzerDisplayType().normalizeSpectrum) {
        m_top = 0.0;
        m_bottom = -analysis.normalizedSpectrumRange;
    } else {
        m_top = m_source.levelTop();
        m_bottom = m_top - m_source.levelRange() - analysis.spectrumExtraRange;
    }
}

float SpectrumGLPainter::levelNdc(double level) const
{
    // Maps the bottom to -1 and the top to 1: on an axis from 0 to -100 dB, -25 dB gives (-25 +
    // 50) * 2 / 100 = 0.5. An axis without extent puts every level on the middle line instead of
    // dividing by zero.
    const double span = m_top - m_bottom;
    if (span == 0.0)
        return 0.0f;
    return float((level - (m_top + m_bottom) / 2.0) * 2.0 / span);
}

float SpectrumGLPainter::frequencyNdc(double frequency) const
{
    const LinLogConverter& axis = m_source.frequencyAxis();
    const double length = m_frequencyVertical ? m_height : m_width;
    // Subtracting firstPixel() makes the position relative to the view, and the half pixel aims at
    // the pixel's centre: pixel 0 of 100 gives -0.99. Frequencies outside the view land beyond -1
    // or 1 and are not clamped here.
    return float((axis.frequencyToPixel(frequency) - axis.firstPixel() + 0.5) * 2.0 / length - 1.0);
}

void SpectrumGLPainter::drawCurve(LineNormalSinkWithBreaks& sink, const std::vector<float>& levels, uint32_t color,
    float width, RhiRenderContext& ctx)
{
    if (levels.size() < 2)
        return;
    const double binsPerHz = m_source.binsPerHz();
    // Rejects zero, negative and NaN before the division that turns a bin index into Hz.
    if (!(binsPerHz > 0.0))
        return;
    {
        // The braces end this scope before the sink is enqueued, so all points have been appended
        // by then.
        BufferSetScope<LineNormalSinkInstanceData> scope(sink);
        sink.setMVPMatrix(QMatrix4x4());
        sink.setUniformColor(color);
        // The tolerance grows with the width: 1e-5 up to width 1, 4e-5 at width 4. Within it the
        // stored width is kept and only updateLineWidth() is called.
        if (std::abs(sink.lineWidth() - width) > 1e-5f * std::max(1.0f, std::abs(width)))
            sink.setLineWidth(width);
        else
            sink.updateLineWidth();
        for (size_t i = 0; i < levels.size(); ++i) {
            // At 2 bins per Hz, bin 100 lies at 50 Hz.
            const float f = frequencyNdc(double(i) / binsPerHz);
            const float l = levelNdc(levels[i]);
            if (m_frequencyVertical)
                sink.appendPoint(l, f);
            else
                sink.appendPoint(f, l);
        }
        sink.endLine();
    }
    if (ctx.renderer)
        sink.enqueue(*ctx.renderer);
}

void SpectrumGLPainter::drawFill(const std::vector<float>& levels, RhiRenderContext& ctx)
{
    if (!m_fillSink || levels.size() < 2 || !(m_source.binsPerHz() > 0.0))
        return;
    m_fillSink->clear();
    // The segments below have frequency on x in both orientations, so a vertical view needs the
    // matrix; drawCurve() swaps the coordinates of each point instead.
    m_fillSink->setMVPMatrix(m_frequencyVertical ? swapAxes() : QMatrix4x4());
    // The gradient runs over the level axis: 0 at its bottom, 1 at its top. It starts at the
    // colour map's bottom: the extra range below it takes the gradient's first colour.
    m_fillSink->setFillParameters(0.0f, 1.0f);
    const double colourBottom = options().analyzerDisplayType().normalizeSpectrum
        ? -options().analyzerData.normalizedSpectrumRange
        : m_top - m_source.levelRange();
    const double span = m_top - m_bottom;
    // The threshold is the colour map's bottom as a fraction of the axis: with top 0, range 90 and
    // bottom -100 it is (-90 + 100) / 100 = 0.1. For a normalized spectrum both bottoms coincide
    // and it is 0.
    m_fillSink->setThreshold(
        ctx.resourceUpdates, span == 0.0 ? 0.0f : float((colourBottom - m_bottom) / span));
    const double binsPerHz = m_source.binsPerHz();
    float x0 = frequencyNdc(0.0);
    float y0 = levelNdc(levels[0]);
    // Neighbouring segments share an end point, so n levels give n - 1 segments without gaps.
    for (size_t i = 1; i < levels.size(); ++i) {
        const float x1 = frequencyNdc(double(i) / binsPerHz);
        const float y1 = levelNdc(levels[i]);
        m_fillSink->addSegment(x0, y0, x1, y1);
        x0 = x1;
        y0 = y1;
    }
    if (ctx.renderer)
        m_fillSink->enqueue(*ctx.renderer);
}

void SpectrumGLPainter::drawResonance(RhiRenderContext& ctx)
{
    double base = 0.0;
    // Index 0 is skipped below, so three levels are the least that leave two points for a line.
    if (!m_source.resonance(base, m_resonanceLevels) || m_resonanceLevels.size() < 3 || !(base > 0.0))
        return;
    {
        BufferSetScope<LineNormalSinkInstanceData> scope(m_curveSink);
        m_curveSink.setMVPMatrix(QMatrix4x4());
        m_curveSink.setUniformColor(m_resonanceColor);
        m_curveSink.setLineWidth(m_resonanceWidth);
        for (size_t k = 1; k < m_resonanceLevels.size(); ++k) {
            // Index k is the k-th multiple of the base: with a base of 110 Hz, index 3 is drawn at
            // 330 Hz.
            const float f = frequencyNdc(double(k) * base);
            const float l = levelNdc(m_resonanceLevels[k]);
            if (m_frequencyVertical)
                m_curveSink.appendPoint(l, f);
            else
                m_curveSink.appendPoint(f, l);
        }
        m_curveSink.endLine();
    }
    if (ctx.renderer)
        m_curveSink.enqueue(*ctx.renderer);
}

void SpectrumGLPainter::placeHarmonicLabels(const std::vector<float>& levels, double f0)
{
    m_labelsPlaced = 0;
    const int bins = m_source.analyzerBinCount();
    const double binsPerHz = m_source.binsPerHz();
    // Labels need one level per analyzer bin, since the bin computed below indexes the levels
    // directly, and a positive fundamental.
    if (int(levels.size()) != bins || bins < 2 || !(f0 > 0.0))
        return;
    const LinLogConverter& axis = m_source.frequencyAxis();
    const int last = bins - 1;
    const QPoint origin = m_parent.viewOrigin();
    const double levelLength = m_frequencyVertical ? m_width : m_height;
    for (int k = 1; k <= kMaxHarmonicLabels; ++k) {
        // With f0 = 100 Hz and 0.5 bins per Hz, the third harmonic reads bin 150. Once a harmonic
        // reaches the last bin all higher ones would too, so the loop ends there.
        const int bin = std::min(int(std::lround(k * f0 * binsPerHz)), last);
        if (bin >= last)
            break;
        const double level = levels[size_t(bin)];
        // A quiet harmonic is passed over without ending the loop, because a higher one may be
        // louder.
        if (level < kLabelFloorDb)
            continue;
        // The label stands at the exact multiple of f0, although its level comes from the nearest
        // bin.
        const double frequencyPixel = axis.frequencyToPixel(k * f0) - axis.firstPixel();
        // Converts back from -1..1 to pixels: 0.5 over a length of 200 gives 150. The clamp keeps
        // a label at the view's edge when its level is off the axis. Widget y grows downwards,
        // hence the flip below: in a view 200 high, 150 becomes 199 - 150 = 49.
        const double levelPixel = std::clamp((levelNdc(level) + 1.0) / 2.0 * levelLength, 0.0, levelLength);
        const QPoint at = m_frequencyVertical
            ? QPoint(int(std::lround(levelPixel)), int(std::lround(m_height - 1 - frequencyPixel)))
            : QPoint(int(std::lround(frequencyPixel)), int(std::lround(m_height - 1 - levelPixel)));
        m_parent.placeHarmonicLabel(k - 1, origin + at, m_frequencyVertical);
        ++m_labelsPlaced;
    }
}

double SpectrumGLPainter::levelAt(const SpectrumRecord& record, double frequency)
{
    const std::vector<float>& levels = record.spectrum();
    const long bin = std::lround(frequency * m_source.binsPerHz());
    return bin >= 0 && bin < long(levels.size()) ? double(levels[size_t(bin)]) : 0.0;
}

void SpectrumGLPainter::renderOverlays(RhiRenderContext& ctx)
{
    // Has to come before the m_synced test, as a new graphics generation clears that flag.
    initialize(ctx);
    if (!m_synced)
        prepareFill(ctx);
    const Options::AnalyzerDisplayType& type = options().analyzerDisplayType();
    updateLevelAxis();
    // Knobs, filter handles and resonance marks only while the view draws its filters.
    const bool handlesShown = m_parent.filtersDrawn();
    // The overlay opened here collects what the handle painter draws and is enqueued further down,
    // after drawFilters(). Without handles the painter is detached from it.
    if (handlesShown)
        m_handles.beginOverlay(m_overlay, m_parent, ctx);
    else
        m_handles.setOverlay(nullptr, QPoint(), QRect());

    if (options().drawTempered) {
        const double span = m_top - m_bottom;
        const double length = m_frequencyVertical ? m_width : m_height;
        // A span of 100 dB from 0 to -100 over 400 pixels gives a middle of -50, 4 pixels per dB,
        // 0.25 dB per pixel and a half length of 200. Empty spans and lengths give 0 instead of a
        // division by zero.
        BackgroundLinePainter::LevelRange levels { span, (m_top + m_bottom) / 2.0, span > 0 ? length / span : 0.0,
            length > 0 ? span / length : 0.0, length / 2.0 };
        m_backgroundLines.draw(m_source.frequencyAxis(), m_frequencyVertical, ctx, &levels);
    }

    const SpectrumRecord* record = m_source.currentSpectrum();
    // Cleared outside the conditions below, so that a curve switched off does not linger from the
    // last frame. m_curveSink may then take the spectrum, the smoothed curve and the resonance
    // curve in turn, so the drawing methods do not clear it.
    m_curveSink.clear();
    m_secondCurveSink.clear();
    if (m_fillSink)
        m_fillSink->clear();
    if (type.displaySpectrum && record && record->spectrum().size() >= 2) {
        if (type.unfilteredSpectrum && m_source.filtersActive() && record->secondSpectrum.size() >= 2)
            drawCurve(m_secondCurveSink, record->secondSpectrum, m_unfilteredColor, m_unfilteredWidth, ctx);
        if (drawsFill())
            drawFill(record->spectrum(), ctx);
        if (drawsCurve())
            drawCurve(m_curveSink, record->spectrum(), m_spectrumColor, m_spectrumWidth, ctx);
    }
    if (type.displaySmoothedCurve && record && record->smoothedSpectrum.size() >= 2)
        drawCurve(m_curveSink, record->smoothedSpectrum, m_smoothedColor, m_smoothedWidth, ctx);
    if (type.resonanceCurve)
        drawResonance(ctx);

    {
        LineSinkPen pen(m_cursorSink, true);
        const double pitch = type.isPitchInSpectrum() && record && record->fundamental > 0.0 ? record->fundamental : 0.0;
        // The pitch is marked and, while the pointer is elsewhere, read out with its level.
        m_parent.addCursorLines(pen, true, pitch, pitch > 0.0 ? levelAt(*record, pitch) : 0.0);
    }
    if (ctx.renderer)
        m_cursorSink.enqueue(*ctx.renderer);

    // The option is a percentage of transparency: 30 gives an opacity of 0.7.
    m_handles.drawNoteSliders(
        m_parent, ctx, options().drawTransparentSliders, 1.0f - options().sliderTransparencyValue / 100.0f);

    if (handlesShown && m_source.filters())
        m_handles.drawFilters({ m_source.filters(), &m_source.frequencyAxis(), m_source.filterLayout(), m_width,
            m_height, m_frequencyVertical });

    if (handlesShown)
        m_overlay.enqueue(ctx);

    // Reset here as well, because placeHarmonicLabels() is not called while labels are off and the
    // count would keep its old value.
    m_labelsPlaced = 0;
    if (type.harmonicsLabel && type.displaySpectrum && record)
        placeHarmonicLabels(record->spectrum(), record->fundamental);
    m_parent.addLabelRects();
}
