/*
 * Draws a spectrogram view in two passes on the render thread. The first takes the latest column
 * record from the session's model, works out which frames and column offset it shows, and draws
 * the spectrogram, peaks, selection edges and pitch from that; the second lays lines, sliders and
 * filter outlines on top. The frame range set in the first part of a frame is shared by the pitch
 * track, the vibrato lines and the parent view. A record is consumed only when its drawing
 * succeeded, and resources are rebuilt when the graphics generation changes.
 */
#include "Views/Frequency/View/FreqViewGLPainter.h"

#include "Analysis/Display/LinLogConverter.h"
#include "Analysis/Filters/FilterHandles.h"
#include "Analysis/Filters/FilterViewGeometry.h"
#include "Analysis/Filters/FrequencyFilterData.h"
#include "Analysis/Spectrum/SpectrogramResultSlot.h"
#include "Rhi/Base/RhiGraphicsGeneration.h"
#include "Rhi/Base/RhiRenderContext.h"
#include "Rhi/Sinks/LineSinkPen.h"
#include "Settings/Analyzer/AnalyzerDisplayType.h"
#include "Settings/Colors/ColorTable.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Views/Frequency/Model/SpectrogramColumnModel.h"
#include "Views/Frequency/Painters/FilterDrawContextRhi.h"
#include "Views/Frequency/Request/FreqViewRequestRecord.h"
#include "Views/Frequency/View/FrequencyViewSession.h"
#include "Views/Frequency/View/GLPainterParent.h"

#include <cmath>

namespace {

bool displaySpectrogram(FrequencyViewSession& session)
{
    return session.options().analyzerDisplayType().getDisplaySpectrogram();
}

}

// The spectrogram and pitch colour options are captured here for the painter's lifetime; when
// either changes, the view's ensurePainter builds a new painter. The two request callbacks look
// the model up on each call, as the session may have none.
FreqViewGLPainter::FreqViewGLPainter(
    GLPainterParent& parent, FrequencyViewSession& session, bool frequencyVertical)
    : m_parent(parent)
    , m_session(session)
    , m_frequencyVertical(frequencyVertical)
    , m_builtForSpectrogram(displaySpectrogram(session))
    , m_spectrogram(frequencyVertical)
    , m_backgroundLines(m_builtForSpectrogram ? 2 : 0)
    , m_peaks(frequencyVertical)
    , m_pitchColoured(session.options().analyzerDisplayType().colorPitchByFrequency)
{
    m_spectrogram.setFullRecomputeRequest([&session] {
        if (SpectrogramColumnModel* model = session.spectrogramModel())
            model->requestFullRecompute();
    });
    m_spectrogram.setRefillRequest([&session] {
        if (SpectrogramColumnModel* model = session.spectrogramModel())
            model->requestRefill();
    });
    m_backgroundLines.setLinePositions(&m_linePositions);
    m_handles.setFrequencyVertical(frequencyVertical);
}

FreqViewGLPainter::~FreqViewGLPainter() = default;

bool FreqViewGLPainter::showsSpectrogram() const
{
    return displaySpectrogram(m_session);
}

void FreqViewGLPainter::setBackgroundLinePositions(const std::vector<double>& positions)
{
    m_linePositions = positions;
}

void FreqViewGLPainter::resize(int width, int height, double ratio)
{
    m_spectrogram.onResize(width, height, ratio);
    m_selectionSink.onResize(width, height, ratio);
    m_filterFrames.onResize(width, height, ratio);
    m_filterLines.onResize(width, height, ratio);
    m_backgroundLines.resize(width, height, ratio);
    m_pitch.resize(width, height, ratio, m_frequencyVertical);
    m_peaks.resize(width, height, ratio);
    m_handles.resize(width, height, ratio);
    // After a resize the pitch track stays hidden until a record with changes arrives, see
    // drawPitch.
    m_pitchShown = false;
    m_width = width;
    m_height = height;
}

void FreqViewGLPainter::updateColors()
{
    // The alpha bits are forced on, so the selection edges are opaque whatever alpha the colour
    // table gives.
    m_selectionColor = ColorTable::getColorWithAlpha(ColorTable::SelectionLine) | 0xFF000000u;
    m_selectionWidth = ColorTable::getScaledLineWidth(ColorTable::SelectionLine);
    m_backgroundLines.updateColor();
    m_pitch.updateColors();
    m_peaks.updateColors();
    // Makes the next drawn record call beginFrame on the spectrogram painter again.
    m_synced = false;
}

void FreqViewGLPainter::initialize(RhiRenderContext& ctx)
{
    const uint64_t generation = RhiGraphicsGeneration::current();
    // Nothing to build without a device; the next frame tries again.
    if (!ctx.rhi || (m_generation != 0 && m_generation == generation))
        return;
    m_selectionSink.initializeAndUpload(ctx);
    m_filterFrames.initializeAndUpload(ctx);
    m_filterLines.initializeAndUpload(ctx);
    m_backgroundLines.initialize(ctx);
    m_pitch.initialize(ctx, m_pitchColoured);
    m_peaks.initialize(ctx);
    m_handles.initialize(ctx);
    // A new device starts with an empty ring texture: every column must come again.
    if (m_generation != 0)
        if (SpectrogramColumnModel* model = m_session.spectrogramModel())
            model->requestFullRecompute();
    updateColors();
    // Stored last: while this still differs from the current generation, renderFrame keeps calling
    // initialize.
    m_generation = generation;
}

void FreqViewGLPainter::renderFrame(RhiRenderContext& ctx)
{
    if (m_generation == 0 || m_generation != RhiGraphicsGeneration::current())
        initialize(ctx);
    SpectrogramColumnModel* model = m_session.spectrogramModel();
    if (!model)
        return;
    SpectrogramResultPool& exchange = model->exchange();
    SpectrogramResultSlot& record = exchange.acquireForDisplay();
    // A record that could not be drawn keeps its changes for the next frame.
    if (drawFrame(record, ctx))
        exchange.consumeDisplay();
    else
        ++m_failedFrames;
}

bool FreqViewGLPainter::drawFrame(SpectrogramResultSlot& record, RhiRenderContext& ctx)
{
    // An empty record counts as drawn, so it is consumed and does not raise the failure count.
    if (record.rowsPerColumn() <= 0 || record.columnWindow.second <= record.columnWindow.first)
        return true;
    if (!m_synced) {
        m_spectrogram.beginFrame();
        m_synced = true;
    }

    const FreqViewRequestRecord& input = m_session.freqViewModelInput();
    // Products are formed in 64 bits, since a column number times the frames per column can exceed
    // 32 bits.
    const int64_t viewFirst = int64_t(input.visibleColumns.start) * input.framesPerColumn;
    const int64_t viewLast = int64_t(input.visibleColumns.end) * input.framesPerColumn;
    const int64_t recordFirst = int64_t(record.columnWindow.first) * record.framesPerColumn;
    const int64_t recordLast = int64_t(record.columnWindow.second) * record.framesPerColumn;
    int offset = 0;
    // With equal spans the record is only shifted against the view. View columns 100 to 200 and
    // record columns 95 to 195, at 64 frames each, both span 6400 frames, so the view's range 6400
    // to 12800 is shown with an offset of -5. With different spans, as after a zoom the record
    // does not reflect yet, the record's own range is shown unshifted.
    if (viewLast - viewFirst == recordLast - recordFirst) {
        m_frameRange = FrameRange(int32_t(viewFirst), int32_t(viewLast));
        offset = record.columnWindow.first - input.visibleColumns.start;
    } else {
        m_frameRange = FrameRange(int32_t(recordFirst), int32_t(recordLast));
    }
    m_spectrogram.setScrollOffset(offset);
    m_parent.setFrameRangeShown(m_frameRange);

    // Time runs across the frequency axis, so its length is the width when frequency is vertical.
    // 800 pixels over 6400 frames give 0.125 pixels per frame; an empty range gives 0.
    const double length = m_frequencyVertical ? m_width : m_height;
    const double span = double(m_frameRange.end) - m_frameRange.start;
    m_pixelsPerFrame = span != 0.0 ? length / span : 0.0;

    const bool changed = record.updated || record.holdsBlocks();
    if (changed)
        m_session.spectrogramModel()->exchange().rememberShown(record);

    m_spectrogram.setSelectionFrames(m_session.selection());
    updateAxisLayout(record);
    setUpVibratoLines(record);
    if (showsSpectrogram() && m_session.hasAudio()) {
        // Failing here ends the frame before peaks, edges and pitch are drawn, and renderFrame
        // then keeps the record.
        if (!m_spectrogram.prepare(record, ctx))
            return false;
    }
    m_peaks.take(record);
    m_peaks.draw(record, offset, m_session.frequencyAxis(0),
        showsSpectrogram() && m_session.options().analyzerDisplayType().displaySpectrogramPeaks, ctx);
    // Drawn here only while the spectrogram is hidden; otherwise renderOverlays draws these lines,
    // so that they lie above it.
    if (!showsSpectrogram())
        m_backgroundLines.draw(m_session.frequencyAxis(0), m_frequencyVertical, ctx, nullptr);
    drawSelectionEdges(record, offset, ctx);
    drawPitch(record, ctx);
    return true;
}

void FreqViewGLPainter::drawPitch(const SpectrogramResultSlot& record, RhiRenderContext& ctx)
{
    // Points are cleared before the option is checked, so that switching the pitch off, or
    // changing from points to lines, leaves none behind.
    if (ParticleSinkRhi* points = m_pitch.pointSink())
        points->clear();
    if (!m_session.options().analyzerDisplayType().isPitchInSpectrogram() || !m_pitch.lineSink())
        return;
    if (record.updated || record.holdsBlocks())
        m_pitchShown = true;
    if (!m_pitchShown)
        return;
    m_pitch.lineSink()->clear();
    PitchTrackPainter::Track track;
    PitchTrackPainter::Mapping mapping;
    // The old lines are already cleared at this point, so a range without a track shows no pitch.
    if (!m_session.pitchTrack(m_frameRange, record.framesPerColumn, track, mapping))
        return;
    const LinLogConverter& axis = m_session.frequencyAxis(0);
    if (m_pitchColoured) {
        // The colour texture is built from the frequency axis, so a record marked invalid drops it
        // and the next lines build it anew.
        if (record.invalidate)
            m_pitch.clearColorTextureBuilt();
        if (!m_pitch.colorTextureBuilt())
            m_pitch.buildColorTexture(axis, ctx);
    }
    // At a step of 1 the track is drawn as connected lines, at other steps as separate points.
    if (mapping.step == 1)
        m_pitch.drawLines(track, mapping, axis, ctx);
    else
        m_pitch.drawPoints(track, mapping, axis, ctx);
}

void FreqViewGLPainter::setUpVibratoLines(const SpectrogramResultSlot& record)
{
    const std::vector<double>* cycles
        = m_session.options().analyzerDisplayType().showVibratoCycles ? m_session.vibratoCycles() : nullptr;
    PitchTrackPainter::Track track;
    PitchTrackPainter::Mapping mapping;
    if (!cycles || !m_session.pitchTrack(m_frameRange, record.framesPerColumn, track, mapping)) {
        // Without the option, the cycles or a pitch track, the pointers are reset so that marks of
        // an earlier frame do not stay.
        m_backgroundLines.setVibrato(nullptr, nullptr);
        return;
    }
    // The cycles lie on the pitch track's time coordinate: the shown frames span the mapping's
    // slices around its origin.
    m_vibratoMapping.centre = mapping.origin;
    m_vibratoMapping.span = mapping.span;
    // An origin of 1000 with a span of 400 covers 800 to 1200.
    m_vibratoMapping.firstColumn = mapping.origin - mapping.span / 2.0;
    m_vibratoMapping.lastColumn = mapping.origin + mapping.span / 2.0;
    m_backgroundLines.setVibrato(cycles, &m_vibratoMapping);
}

void FreqViewGLPainter::updateAxisLayout(const SpectrogramResultSlot& record)
{
    const LinLogConverter& axis = m_session.frequencyAxis(0);
    const int rows = record.rowsPerColumn();
    const double rate = m_session.sampleRate();
    // The layout is rebuilt only when one of these six values differs from the last build. The
    // stored key starts as zeros, so the first record with rows and a rate always builds it;
    // records without them leave the key untouched.
    const std::array<double, 6> key { double(rows), rate, axis.axisStart(), axis.axisEnd(),
        axis.pixelLength(), double(axis.scaleMode()) };
    if (key == m_axisKey || rows <= 0 || rate <= 0.0)
        return;
    m_axisKey = key;
    // Bin k covers k x rate / (2 rows) Hz; its centre lies half a pixel into its axis pixel.
    const double hzPerBin = rate / (2.0 * rows);
    // With 2048 rows at 44100 Hz a bin is about 10.77 Hz wide, so bin 100 is placed at about
    // 1076.7 Hz.
    std::vector<float> positions(static_cast<size_t>(rows));
    for (int k = 0; k < rows; ++k)
        positions[size_t(k)] = float(axis.frequencyToPixel(k * hzPerBin) + 0.5);
    m_spectrogram.setAxisLayout(std::move(positions), -1, { 0, 0 });
}

void FreqViewGLPainter::drawSelectionEdges(
    const SpectrogramResultSlot& record, int columnOffset, RhiRenderContext& ctx)
{
    LineSinkPen pen(m_selectionSink, true);
    pen.color = m_selectionColor;
    pen.halfWidth = m_selectionWidth / 2.0f;
    const FrameRange selection = m_session.selection();
    // Falls back to 1 so that a record without frames per column does not divide by zero.
    const int perColumn = record.framesPerColumn > 0 ? record.framesPerColumn : 1;
    // Columns are relative to the view's first one. A selection from frame 6400 to 9600 at 64
    // frames per column, a record starting at column 95 and an offset of -5 give the edges 0 and
    // 50.
    const int first = selection.start / perColumn - record.columnWindow.first + columnOffset;
    const int last = selection.end / perColumn - record.columnWindow.first + columnOffset;
    auto edge = [&](int column) {
        if (m_frequencyVertical)
            pen.verticalLine(column);
        else
            pen.horizontalLine(column);
    };
    // A selection that falls within a single column has equal edges and draws none. An edge before
    // the view's start is skipped on its own, so the other can still show.
    if (!selection.isEmpty() && first < last) {
        if (first >= 0)
            edge(first);
        if (last != first && last >= 0)
            edge(last);
    }
    // The parent adds its cursor lines through the same pen, so this must come before the sink is
    // enqueued.
    m_parent.addCursorLines(pen, false, 0.0, 0.0);
    if (ctx.renderer)
        m_selectionSink.enqueue(*ctx.renderer);
}

void FreqViewGLPainter::renderOverlays(RhiRenderContext& ctx)
{
    if (showsSpectrogram())
        m_backgroundLines.draw(m_session.frequencyAxis(0), m_frequencyVertical, ctx, nullptr);
    m_handles.beginOverlay(m_overlay, m_parent, ctx);
    const Options::KalventGraphOptions& options = m_session.options();
    // The option is a transparency in percent, the argument an opacity: 30 becomes 0.7.
    m_handles.drawNoteSliders(
        m_parent, ctx, options.drawTransparentSliders, 1.0f - float(options.sliderTransparencyValue) / 100.0f);
    // The overlay is enqueued after the sliders are drawn, and before the filters, which therefore
    // come later in the order.
    m_overlay.enqueue(ctx);
    drawFilters(ctx);
}

void FreqViewGLPainter::drawFilters(RhiRenderContext& ctx)
{
    FrequencyFilterData* bands = m_parent.drawnFilters();
    if (!bands || bands->filters.empty()) {
        // Clearing both sinks removes the outlines of bands that are no longer there.
        m_filterFrames.clear();
        m_filterLines.clear();
        return;
    }
    FilterDrawContextRhi context(m_filterFrames, m_filterLines, true);
    FilterViewGeometry geometry;
    geometry.axis = &m_session.frequencyAxis(0);
    geometry.width = m_width;
    geometry.height = m_height;
    geometry.orientation = m_frequencyVertical ? 1 : 0;
    geometry.context = &context;
    geometry.buttons.init(m_frequencyVertical ? m_width : m_height, geometry.orientation, 0);
    // The handles write into the two sinks through the context; only then are the sinks enqueued,
    // each only if it has been initialised.
    FilterHandles::drawFilterFrames(*bands, geometry, true);
    if (m_filterFrames.isInitialized())
        m_filterFrames.enqueue(*ctx.renderer);
    if (m_filterLines.isInitialized())
        m_filterLines.enqueue(*ctx.renderer);
}
