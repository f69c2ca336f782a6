/*
 * Turns one WavePaintFrame into draw work for a lane. paint() first makes the sinks and cached
 * colours usable, then refills the sinks and enqueues the initialised ones on the context's
 * renderer. The waveform goes first, as a line or as columns depending on the frame's output;
 * cursor lines follow, then in ruler mode the box and note bars, and last the header, which goes
 * to the frame's own target. Horizontal placement of the waveform rests on m_pixelWidth, so
 * resize() has to run before painting for the scale to be right. A change of colour ids only marks
 * the cache stale, and the next paint reloads it.
 */
#include "Views/Time/Painters/WaveViewPainter.h"

#include "Rhi/Base/RhiGraphicsGeneration.h"
#include "Rhi/Base/RhiRenderContext.h"
#include "Rhi/Shaders/RhiDiagnostics.h"
#include "Rhi/Sinks/BufferSetScope.h"
#include "Rhi/Sinks/LineSinkPen.h"
#include "Rhi/Viewport/RhiRenderer.h"
#include "Settings/Colors/ColorTable.h"
#include "Views/Time/Painters/LaneHeaderTarget.h"
#include "Views/Time/WaveView/WaveViewModelOutput.h"

#include <QMatrix4x4>

#include <algorithm>
#include <cmath>

namespace {

double roundHalfAway(double x)
{
    return std::trunc(x >= 0.0 ? x + 0.5 : x - 0.5);
}

// Atlas kinds of the lane header icons.
constexpr int kListenedIcon = 18;
constexpr int kNotListenedIcon = 19;
constexpr int kListenedAloneIcon = 20;
constexpr int kNotListenedAloneIcon = 21;
constexpr int kHideIcon = 22;
constexpr int kShowHiddenIcon = 23;
constexpr int kMoreOptionsIcon = 24;

} // namespace

WaveViewPainter::WaveViewPainter()
    : m_rmsColourId(ColorTable::WaveViewRMS)
    , m_minMaxColourId(ColorTable::WaveViewMinMax)
{
}

WaveViewPainter::~WaveViewPainter() = default;

// Needs no render context: the ids are only stored, and the cleared flag makes the next paint()
// reload the colours.
void WaveViewPainter::setColourIds(int rmsId, int minMaxId)
{
    m_rmsColourId = rmsId;
    m_minMaxColourId = minMaxId;
    m_coloursLoaded = false;
}

void WaveViewPainter::resize(int width, int height, double devicePixelRatio)
{
    // A view without size still counts as one pixel, which keeps the division for m_pixelWidth
    // away from zero.
    m_width = std::max(width, 1);
    m_height = std::max(height, 1);
    // Clip space is 2 units wide, so one pixel of an 800 pixel view is 0.0025.
    m_pixelWidth = 2.0f / float(m_width);
    // The aggregate sink does not exist before the first synchronize(), which passes the stored
    // size to the sink it creates.
    if (m_aggregateSink)
        m_aggregateSink->onResize(m_width, m_height, devicePixelRatio);
    m_waveformSink.onResize(m_width, m_height, devicePixelRatio);
    m_cursorLineSink.onResize(m_width, m_height, devicePixelRatio);
    m_rangeFrameSink.onResize(m_width, m_height, devicePixelRatio);
    m_sliderSink.onResize(m_width, m_height, devicePixelRatio);
}

uint32_t WaveViewPainter::opaqueArgb(int colourId)
{
    // Colour words hold red in the low byte.
    const uint32_t word = ColorTable::getColorRgb(colourId);
    // Swaps red and blue and replaces the top byte: the word 0x00332211 has red 0x11, green 0x22
    // and blue 0x33, and becomes 0xFF112233.
    return 0xFF000000u | ((word & 0xFFu) << 16) | (word & 0xFF00u) | ((word >> 16) & 0xFFu);
}

// Copies the table entries into members so that the draw methods need not query ColorTable. It
// leaves m_coloursLoaded alone; callers inside the painter set the flag after the call.
void WaveViewPainter::loadColours()
{
    const auto colourF = [](int id) {
        const RgbaF c = ColorTable::getRgbaF(ColorTable::instance(), id);
        return ColourF { c.red, c.green, c.blue, c.alpha };
    };
    const auto line = [](int id) { return Line { opaqueArgb(id), ColorTable::getScaledLineWidth(id) }; };
    m_viewRms = colourF(m_rmsColourId);
    m_viewMinMax = colourF(m_minMaxColourId);
    m_waveViewRms = colourF(ColorTable::WaveViewRMS);
    m_waveViewMinMax = colourF(ColorTable::WaveViewMinMax);
    m_timeRulerRms = colourF(ColorTable::TimeRulerRMS);
    m_timeRulerMinMax = colourF(ColorTable::TimeRulerMinMax);
    m_selectionLine = line(ColorTable::SelectionLine);
    m_timeRangeSlider = line(ColorTable::TimeRangeSlider);
    m_playbackPositionLine = line(ColorTable::PlaybackPositionLine);
    m_oszillogramLine = line(ColorTable::OszillogramLine);
    m_oszillogramLineMuted = line(ColorTable::OszillogramLineMuted);
    m_timeCursorLine = line(ColorTable::TimeCursorLine);
    m_background = opaqueArgb(ColorTable::Background);
    ++m_colourLoads;
}

bool WaveViewPainter::cursorLineWidthIsOdd() const
{
    const long width = std::lround(m_timeCursorLine.width);
    // The first test also covers a width rounded to 0, which the modulo would call even. A width
    // of 2.4 rounds to 2 and gives false; 2.5 rounds to 3 and gives true.
    return width < 2 || width % 2 == 1;
}

void WaveViewPainter::synchronize(RhiRenderContext& ctx, bool useDecibels)
{
    // A switch between decibel and linear amplitude replaces the sink instead of changing it. The
    // new one has neither size nor device resources, so both are supplied before drawColumns()
    // uses it.
    if (!m_aggregateSink || m_aggregateSink->logScale() != useDecibels) {
        auto sink = std::make_unique<WaveViewAggregateSink>(useDecibels);
        m_aggregateSink = std::move(sink);
        m_aggregateSink->onResize(m_width, m_height, 1.0);
        m_aggregateSink->initializeAndUpload(ctx);
    } else if (!m_aggregateSink->isInitialized()) {
        // The amplitude mode still fits, so the sink object is kept and only its device side is
        // set up again.
        m_aggregateSink->initializeAndUpload(ctx);
        if (RhiGraphicsGeneration::current() >= 2 && rhiDiagnosticsOn())
            logRhi(QStringLiteral("WaveViewPainter - re-initialised aggregate sink after device loss"));
    }
    // The aggregate sink is checked on each call because it can be replaced at any mode switch.
    // The other four live as long as the painter and need work only when the generation differs
    // from the recorded one.
    const uint64_t generation = RhiGraphicsGeneration::current();
    if (m_deviceGeneration == generation)
        return;
    m_waveformSink.initializeAndUpload(ctx);
    m_cursorLineSink.initializeAndUpload(ctx);
    m_rangeFrameSink.initializeAndUpload(ctx);
    m_sliderSink.initializeAndUpload(ctx);
    m_deviceGeneration = generation;
    m_coloursLoaded = false;
    // Loaded here with the flag set afterwards, so the check in paint() does not load the colours
    // a second time in the same frame.
    loadColours();
    m_coloursLoaded = true;
}

void WaveViewPainter::paint(RhiRenderContext& ctx, const WavePaintFrame& frame)
{
    synchronize(ctx, frame.useDecibels);
    if (!m_coloursLoaded) {
        loadColours();
        m_coloursLoaded = true;
    }
    // Has to be stored before the waveform is drawn, as both mapValue() and drawColumns() read it.
    m_amplitudeFactor = frame.amplitudeScale;
    if (frame.output) {
        // An output in column mode can still be marked as a line; drawSampleLine() then places its
        // values one pixel apart.
        if (!frame.output->isColumnMode() || frame.output->isLine())
            drawSampleLine(ctx, frame);
        else
            drawColumns(ctx, frame);
    }
    drawCursorLines(ctx, frame);
    if (m_timeRulerMode) {
        drawRangeFrame(ctx, frame);
        drawNotes(ctx, frame);
    }
    drawLaneHeader(frame);
}

// The amplitude factor applies to linear values only; decibel values depend on the frame's mapping
// alone. drawColumns() does not come through here but hands the scale to its sink.
float WaveViewPainter::mapValue(const WavePaintFrame& frame, float v) const
{
    if (frame.useDecibels)
        return mapWaveDecibelValue(frame.decibelMapping, v);
    return v * m_amplitudeFactor;
}

void WaveViewPainter::drawSampleLine(RhiRenderContext& ctx, const WavePaintFrame& frame)
{
    const WaveViewModelOutput& output = *frame.output;
    const std::vector<float>& samples = output.samples();
    // One sample cannot form a line, so nothing is enqueued.
    if (samples.size() < 2)
        return;
    float step = m_pixelWidth;
    if (!output.isColumnMode()) {
        const double f = output.framesPerColumn();
        const FrameRange valid = output.validDataColumns();
        // Counts the whole frames that the valid columns cover, rounding each end before
        // subtracting. With 0.1 frames per column and columns 0 to 800 that is 80 frames; 800
        // columns shared among 80 frames give a step of 10 pixels.
        const double held = roundHalfAway(f * valid.end) - roundHalfAway(f * valid.start);
        // Zoomed in far enough, both ends can round to the same frame, and the step would then
        // divide by zero.
        if (held <= 0.0)
            return;
        step = float(double(output.columnCount()) / held) * m_pixelWidth;
    }
    // Clip space starts at -1 on the left; the inset moves the first sample right by that many
    // pixels.
    const float origin = -1.0f + m_pixelWidth * float(frame.leftInset);

    m_waveformSink.clear();
    {
        BufferSetScope<QVector3D> scope(m_waveformSink);
        m_waveformSink.setSampleAxis(origin, step);
        const Line& line = frame.listened ? m_oszillogramLine : m_oszillogramLineMuted;
        m_waveformSink.setUniformColor(line.colour);
        m_waveformSink.setLineWidth(line.width);
        QMatrix4x4 matrix;
        // Linear values on a one-sided scale are mapped to 2y - 1, so 0 lies on the bottom edge
        // and 1 on the top edge. In the other cases the matrix stays the identity.
        if (!frame.useDecibels && !frame.symmetric) {
            matrix.translate(0.0f, -1.0f, 0.0f);
            matrix.scale(1.0f, 2.0f, 1.0f);
        }
        m_waveformSink.setMVPMatrix(matrix);
        for (float value : samples)
            m_waveformSink.appendSample(mapValue(frame, value));
        if (m_waveformSink.isInitialized())
            m_waveformSink.enqueue(*ctx.renderer);
    }
}

void WaveViewPainter::drawColumns(RhiRenderContext& ctx, const WavePaintFrame& frame)
{
    if (!m_aggregateSink)
        return;
    const WaveViewModelOutput& output = *frame.output;
    WaveViewAggregateSink& sink = *m_aggregateSink;
    // The one-sided scale uses the same factor 2 and offset -1 as the matrix in drawSampleLine(),
    // so zooming between line and columns keeps the same vertical scale.
    if (frame.useDecibels)
        sink.setLogParameters(float(frame.dbFloor), float(frame.dbRange), frame.symmetric ? 1.0f : 2.0f,
            frame.symmetric ? 0.0f : -1.0f);
    else
        sink.setAmplitudeScale(
            frame.symmetric ? m_amplitudeFactor : 2.0f * m_amplitudeFactor, frame.symmetric ? 0.0f : -1.0f);

    const std::vector<WaveColumn>& ring = output.ring();
    // Takes the tightest of three limits: with 900 valid columns, a view 800 wide, an inset of 20
    // and a ring of 1024, 780 columns are drawn. The ring size as a limit means no slot is read
    // twice, and an empty ring returns below before the modulo could divide by zero.
    const int n = std::min({ output.validDataColumns().length(), frame.viewWidth - frame.leftInset,
        static_cast<int>(ring.size()) });
    if (n <= 0)
        return;
    sink.clear();
    sink.setColumnPlacement(-1.0f + m_pixelWidth * float(frame.leftInset), m_pixelWidth);

    const auto put = [](float(&out)[4], const ColourF& c) {
        out[0] = c.r;
        out[1] = c.g;
        out[2] = c.b;
        out[3] = c.a;
    };
    // Two pairs, each with min/max before RMS. A lane that is not listened to gets the ruler
    // colours in both pairs.
    float colours[4][4];
    if (frame.listened) {
        put(colours[0], m_viewMinMax);
        put(colours[1], m_viewRms);
        put(colours[2], m_waveViewMinMax);
        put(colours[3], m_waveViewRms);
    } else {
        put(colours[0], m_timeRulerMinMax);
        put(colours[1], m_timeRulerRms);
        put(colours[2], m_timeRulerMinMax);
        put(colours[3], m_timeRulerRms);
    }
    sink.setColors(colours);

    const std::size_t size = ring.size();
    // A negative offset counts as 0. Reading wraps at the ring's end: with offset 1000 and size
    // 1024, column 24 comes from slot 0.
    const std::size_t start = static_cast<std::size_t>(std::max(0, output.ringOffset()));
    for (int i = 0; i < n; ++i) {
        const WaveColumn& column = ring[(start + std::size_t(i)) % size];
        float upper = column.smoothedMaximum;
        float lower = column.smoothedMinimum;
        if (!frame.symmetric) {
            // On a one-sided scale the larger magnitude counts, whatever its sign: a maximum of
            // 0.3 and a minimum of -0.5 become 0.5 and -0.5.
            upper = std::max(std::fabs(upper), std::fabs(lower));
            lower = -upper;
        }
        // The box edges are compared in view pixels, so the inset is added first. The right edge
        // is exclusive.
        const int pixel = frame.leftInset + i;
        const bool highlighted
            = m_timeRulerMode && pixel >= frame.rangeBoxLeft && pixel < frame.rangeBoxRight;
        sink.addColumn(upper, lower, column.smoothedRms, highlighted ? 1.0f : 0.0f);
    }
    sink.ensureBuffers();
    if (sink.isInitialized())
        sink.enqueue(*ctx.renderer);
}

void WaveViewPainter::drawCursorLines(RhiRenderContext& ctx, const WavePaintFrame& frame)
{
    LineSinkPen pen(m_cursorLineSink, true);
    // Colour and width stay on the pen until changed, so each group of lines sets its own before
    // drawing.
    const auto use = [&pen](const Line& line) {
        pen.color = line.colour;
        pen.halfWidth = line.width / 2.0f;
    };
    use(m_timeCursorLine);
    // Column and row are tested separately, and a negative value turns off just that line of the
    // crosshair.
    if (frame.hoverColumn >= 0)
        pen.verticalLine(frame.hoverColumn);
    if (frame.hoverRow >= 0)
        pen.horizontalLine(frame.hoverRow);
    if (frame.showsSpectrogramRange && frame.spectrogramRangeEnd > frame.spectrogramRangeStart) {
        use(m_selectionLine);
        pen.verticalLine(frame.spectrogramRangeStart);
        pen.verticalLine(frame.spectrogramRangeEnd);
    }
    if (frame.cursorPixel >= 0.0 && frame.showPlaybackCursor) {
        use(m_playbackPositionLine);
        pen.verticalLine(frame.cursorPixel);
    }
    // Dividers are drawn only between lanes. Of three lanes, the first gets a bottom line, the
    // middle one both and the last a top line; a single lane gets none.
    if (frame.laneCount >= 2 && frame.laneIndex >= 0) {
        pen.color = m_background;
        pen.halfWidth = 0.5f;
        if (frame.laneIndex != 0)
            pen.horizontalLine(0);
        if (frame.laneIndex != frame.laneCount - 1)
            pen.horizontalLine(m_height - 1);
    }
    if (m_cursorLineSink.isInitialized())
        m_cursorLineSink.enqueue(*ctx.renderer);
}

void WaveViewPainter::drawRangeFrame(RhiRenderContext& ctx, const WavePaintFrame& frame)
{
    if (!frame.listened)
        return;
    // Cleared before the range is tested, so a box without extent does not leave the previous
    // frame's box in the sink.
    m_rangeFrameSink.clear();
    if (frame.rangeBoxLeft < 0 || frame.rangeBoxRight <= frame.rangeBoxLeft)
        return;
    m_rangeFrameSink.addFrame(frame.rangeBoxLeft, 0, frame.rangeBoxRight - frame.rangeBoxLeft,
        frame.viewRect.height(), m_timeRangeSlider.colour, false, m_timeRangeSlider.width);
    if (m_rangeFrameSink.isInitialized())
        m_rangeFrameSink.enqueue(*ctx.renderer);
}

void WaveViewPainter::drawNotes(RhiRenderContext& ctx, const WavePaintFrame& frame)
{
    // Clearing comes before the early return, so bars of removed notes do not stay in the sink.
    m_sliderSink.clear();
    if (frame.notes.empty())
        return;
    for (const WaveNoteBar& note : frame.notes) {
        // A rectangle 4 pixels high around the note's row, outlined as a one-pixel pen outlines
        // it: the frame on its edges, the fill inside.
        const double left = note.left;
        // A note that starts and ends on the same pixel still gets a length of 1 and stays
        // visible.
        const double length = std::max(double(note.right) - left, 1.0);
        const double top = note.y - 2.0;
        // With left 10, right 30 and y 50, the fill covers x 11 to 29 and rows 49 to 51, while the
        // frame runs along x 10 and 30 and rows 48 and 52. The side pieces skip the top and bottom
        // rows, so no corner pixel is covered twice.
        m_sliderSink.addRectF(left + 1.0, top + 1.0, std::max(length - 1.0, 1.0), 3.0, kNoteFill);
        m_sliderSink.addRectF(left, top, length + 1.0, 1.0, kNoteFrame);
        m_sliderSink.addRectF(left, top + 4.0, length + 1.0, 1.0, kNoteFrame);
        m_sliderSink.addRectF(left, top + 1.0, 1.0, 3.0, kNoteFrame);
        m_sliderSink.addRectF(left + length, top + 1.0, 1.0, 3.0, kNoteFrame);
    }
    if (m_sliderSink.isInitialized())
        m_sliderSink.enqueue(*ctx.renderer);
}

void WaveViewPainter::drawLaneHeader(const WavePaintFrame& frame)
{
    const LaneHeaderLayout& header = frame.header;
    if ((!header.hasAnyButton() && !header.hasNameLabel) || !frame.headerTarget)
        return;
    LaneHeaderTarget& target = *frame.headerTarget;
    const QPoint origin = frame.viewRect.topLeft();
    // Only the icons depend on the visibility of the controls; the name label further down is
    // recorded either way.
    if (frame.headerControlsVisible && header.hasAnyButton()) {
        const auto icon = [&](LaneHeaderButton button, int kind) {
            // The column selects the hovered variant of the icon. Button rectangles are relative
            // to the view, so its top left corner is added.
            const int column = frame.hoveredHeaderButton == button ? 1 : 0;
            target.drawHandleCell(
                kind, column, header.buttonRect(button).topLeft() + origin, frame.handleSize, frame.viewRect);
        };
        if (header.hasListenButtons) {
            icon(ListenAndAnalyseButton, frame.listened ? kListenedIcon : kNotListenedIcon);
            icon(ListenAloneButton, frame.listenedAlone ? kListenedAloneIcon : kNotListenedAloneIcon);
        }
        if (header.hasHideButton)
            icon(HideTrackButton, kHideIcon);
        if (header.hasShowHiddenButton)
            icon(ShowHiddenTracksButton, kShowHiddenIcon);
        if (header.hasMoreOptionsButton)
            icon(MoreOptionsButton, kMoreOptionsIcon);
    }
    if (!header.hasNameLabel)
        return;
    LaneHeaderRecord record;
    record.labelRect = header.nameRect.translated(origin);
    // An empty rectangle is passed as a null one, since translating it would give it a position
    // without any extent.
    record.offsetRect = header.infoRect.isEmpty() ? QRect() : header.infoRect.translated(origin);
    record.hasLabel = true;
    record.labelText = frame.laneName;
    record.isActive = frame.listened;
    record.hasOffset = frame.showsTrackOffset;
    record.offsetText = frame.trackOffsetText;
    record.paneIndex = frame.paneIndex;
    target.addLaneHeaderRecord(record);
}
