/*
 * Draws note slider bodies into a textured rectangle sink, and knobs, level bars and filter
 * handles through a borrowed overlay. For a frame, beginOverlay sets the overlay pointer, cell
 * size and clip rectangle, and drawNoteSliders and drawFilters then work with them. While the
 * pointer is null the handle and bar calls return at once, but slider bodies still reach the sink.
 * resize has to come first, since its sizes feed both the clip rectangle and the pixel to NDC
 * factors.
 */
#include "Views/Frequency/Painters/HandleOverlayPainter.h"

#include "Analysis/Display/ButtonPositions.h"
#include "Analysis/Display/LinLogConverter.h"
#include "Analysis/Filters/FrequencyFilterData.h"
#include "Rhi/Base/RhiRenderContext.h"
#include "Rhi/Viewport/RhiRenderer.h"
#include "Views/Frequency/Atlas/HandleAtlas.h"
#include "Views/Frequency/Painters/WindowHandleOverlay.h"
#include "Views/Frequency/View/GLPainterParent.h"

#include <QImage>

#include <algorithm>
#include <cmath>

namespace {
int rounded(double v)
{
    return int(std::round(v));
}

// The kinds of the three knobs: frequency axis vertical, then horizontal.
constexpr int kKnobKinds[3][2] = { { 0, 4 }, { 1, 3 }, { 2, 2 } };
}

HandleOverlayPainter::HandleOverlayPainter(int laneIndex, bool reversed)
    : m_reversed(reversed)
    , m_laneIndex(laneIndex)
    , m_lineSink(0)
    , m_textureSink(false, 1)
{
}

HandleOverlayPainter::~HandleOverlayPainter() = default;

void HandleOverlayPainter::initialize(RhiRenderContext& ctx)
{
    m_lineSink.initializeAndUpload(ctx);
    m_textureSink.initializeAndUpload(ctx);
}

void HandleOverlayPainter::resize(int width, int height, double ratio)
{
    // A view without extent gets a factor of 0, which avoids a division by zero.
    m_ndcX = width > 0 ? 2.0f / float(width) : 0.0f;
    m_ndcY = height > 0 ? 2.0f / float(height) : 0.0f;
    m_width = width;
    m_height = height;
    m_lineSink.onResize(width, height, ratio);
    m_textureSink.onResize(width, height, ratio);
}

void HandleOverlayPainter::setTransparency(bool on, float opacity)
{
    m_opacity = on ? opacity : 1.0f;
    m_textureSink.setOpacity(m_opacity);
}

void HandleOverlayPainter::setOverlay(WindowHandleOverlay* overlay, QPoint origin, const QRect& viewRect)
{
    m_overlay = overlay;
    m_origin = origin;
    m_viewRect = viewRect;
}

bool HandleOverlayPainter::setBitmap(const QImage& image, RhiRenderContext& ctx)
{
    // The sizes are stored whether or not a texture is made, because addTexturedRect divides by
    // them to get texture coordinates.
    m_textureWidth = image.width();
    m_textureHeight = image.height();
    return m_textureSink.createTexture(image, ctx, false, false);
}

void HandleOverlayPainter::addTexturedRect(int sx, int sy, int sw, int sh, int dx, int dy, int dw, int dh)
{
    // Both sizes start at -1, so nothing is added before a bitmap has been set.
    if (m_textureWidth <= 0 || m_textureHeight <= 0)
        return;
    const int w = dw > 0 ? dw : sw;
    const int h = dh > 0 ? dh : sh;
    // Pixel y runs down and NDC y runs up, hence the subtraction from 1. In a view of 200 x 100
    // pixels the factors are 0.01 and 0.02, so pixel (50, 25) lands at (-0.5, 0.5).
    m_textureSink.addRawRect(m_ndcX * float(dx) - 1.0f, 1.0f - m_ndcY * float(dy), m_ndcX * float(dx + w) - 1.0f,
        1.0f - m_ndcY * float(dy + h), float(sx) / float(m_textureWidth), float(sy) / float(m_textureHeight),
        float(sx + sw) / float(m_textureWidth), float(sy + sh) / float(m_textureHeight));
}

void HandleOverlayPainter::drawHandle(int kind, int state, QPoint position, int w, int h)
{
    if (!m_overlay)
        return;
    const QPoint cell = HandleAtlas::instance().cellPosition(kind, state);
    // w and h count atlas cells: with a cell size of 15, w = 2 and h = 1 cut out 30 x 15 pixels.
    // The position is in view pixels and is shifted by the overlay origin.
    m_overlay->drawCell(m_origin + position, QRect(cell, QSize(w * m_cellSize, h * m_cellSize)), m_viewRect);
}

void HandleOverlayPainter::drawAtlasCell(float sourceX, float sourceY, float width, float height, float x, float y)
{
    if (!m_overlay)
        return;
    const QRect source(rounded(sourceX), rounded(sourceY), rounded(width), rounded(height));
    m_overlay->drawCell(m_origin + QPoint(rounded(x), rounded(y)), source, m_viewRect);
}

void HandleOverlayPainter::drawLevelBar(float fraction)
{
    if (m_overlay)
        m_overlay->drawBar(m_viewRect, m_viewRect, m_frequencyVertical, m_reversed, fraction);
}

void HandleOverlayPainter::drawSliders(const std::vector<Slider>& sliders, const std::vector<int>& highlighted)
{
    if (m_textureWidth == 0 || m_textureHeight == 0)
        return;
    m_textureSink.clear();
    for (int index = 0; index < int(sliders.size()); ++index) {
        const Slider& slider = sliders[size_t(index)];
        for (const Slider::Piece& piece : slider.pieces) {
            const QRect& s = piece.source;
            addTexturedRect(s.left(), s.top(), s.width(), s.height(), piece.position.x(), piece.position.y());
        }
        // Each slider's body is drawn, but knobs and level bars only for those whose index in the
        // list is in highlighted.
        if (!m_overlay || std::find(highlighted.begin(), highlighted.end(), index) == highlighted.end())
            continue;
        for (float level : slider.levels)
            drawLevelBar(level);
        for (int k = 0; k < 3; ++k) {
            const int kind = kKnobKinds[k][m_frequencyVertical ? 0 : 1];
            // Knob k is dimmed by bit 3 + k: flags of 0x10 dim the second knob alone.
            const bool dimmed = (slider.flags >> (3 + k)) & 1u;
            const int state = HandleAtlas::knobState(slider.active && slider.activeHandle == k, dimmed, slider.selected);
            const QPointF p = slider.knobs[size_t(k)];
            drawHandle(kind, state, QPoint(rounded(p.x()), rounded(p.y())));
        }
    }
    m_textureSink.ensureBuffers();
}

void HandleOverlayPainter::beginOverlay(WindowHandleOverlay& overlay, GLPainterParent& parent, RhiRenderContext& ctx)
{
    // Dropped first, so that an early return below leaves no overlay instead of the one from the
    // previous frame.
    m_overlay = nullptr;
    overlay.clear();
    // Must run before the atlas is tested for null and its key compared, as both checks depend on
    // what has been painted.
    parent.paintHandleAtlas();
    const HandleAtlas& atlas = HandleAtlas::instance();
    if (atlas.isNull() || !overlay.initialize(ctx))
        return;
    // A new device leaves the overlay without its texture.
    if (atlas.cacheKey() != m_atlasKey || overlay.sink().textureWidth() <= 0) {
        if (!overlay.setAtlas(atlas, ctx))
            return;
        // Stored only after setAtlas succeeded, so a failed attempt with a new atlas is repeated
        // on the next call.
        m_atlasKey = atlas.cacheKey();
    }
    overlay.resize(m_width, m_height);
    // Replaces a size given through setCellSize, so that handles are cut out at the atlas's own
    // cell size.
    m_cellSize = atlas.cellSize();
    setOverlay(&overlay, QPoint(0, 0), QRect(0, 0, m_width, m_height));
}

void HandleOverlayPainter::drawNoteSliders(GLPainterParent& parent, RhiRenderContext& ctx, bool transparent, float opacity)
{
    setTransparency(transparent, opacity);
    m_lineSink.clear();
    const QImage& bitmap = parent.sliderBitmap();
    if (bitmap.isNull() || !parent.paintSliderBitmap()) {
        // Removes the bodies of the previous frame, which would otherwise stay in the sink.
        m_textureSink.clear();
        return;
    }
    // The bitmap is painted anew each frame: an existing texture takes it whole.
    if (!setBitmap(bitmap, ctx) && m_textureSink.textureWidth() == bitmap.width()
        && m_textureSink.textureHeight() == bitmap.height())
        m_textureSink.updateTexture(bitmap, QRect(QPoint(0, 0), bitmap.size()), ctx.resourceUpdates);
    // Stands in for the list while the highlight is off: bodies are then drawn without knobs or
    // bars.
    static const std::vector<int> none;
    drawSliders(parent.sliderHandles(), parent.slidersHighlighted() ? parent.highlightedSliders() : none);
    if (!ctx.renderer)
        return;
    m_lineSink.enqueue(*ctx.renderer);
    m_textureSink.enqueue(*ctx.renderer);
}

// Places the handles of each filter at its two edge frequencies. Positions are worked out as a
// pair (across, along) relative to the frequency axis and turned into x and y only at the end, so
// one set of calls serves both orientations.
void HandleOverlayPainter::drawFilters(const FilterInput& input)
{
    if (!input.filters || !input.axis || input.filters->filters.empty())
        return;
    const FrequencyFilterData& data = *input.filters;
    const LinLogConverter& axis = *input.axis;
    const int cell = m_cellSize;
    const int half = cell / 2;
    const bool vertical = input.frequencyVertical;
    const bool several = data.filters.size() > 1;
    const int activeNumber = data.hoveredPart;
    // Takes every second value of the layout, so column 3 reads d[6]. Without a layout the columns
    // all fall to 0.
    const auto column = [&](int k) { return input.layout ? rounded(input.layout->d[size_t(2 * k)]) : 0; };
    const auto edge = [&](double frequency) {
        // Frequencies of 0 or less skip the conversion and sit at the start of the axis. A
        // vertical axis is measured from the bottom: with a length of 400, pixel 100 becomes y =
        // 300.
        const double pixel = frequency > 0.0 ? axis.frequencyToPixel(frequency) - axis.firstPixel() : 0.0;
        return rounded(vertical ? axis.pixelLength() - pixel : pixel);
    };
    // Position along the frequency axis and across it: exchanged for a horizontal axis.
    const auto at = [&](int across, int along) { return vertical ? QPoint(across, along) : QPoint(along, across); };

    for (const FrequencyFilter& filter : data.filters) {
        // Compares addresses, so the loop must go by reference; a copied filter would never match.
        const bool isCurrent = data.hoveredFilter == &filter;
        // A solo filter overrides the enabled flags: it alone counts as on, even if its own flag
        // is off.
        const bool on = data.soloFilter ? data.soloFilter == &filter : filter.enabled;
        // The resting state is 0 for a filter that is on and 2 for one that is off; most handles
        // below switch to 1 when the active part is theirs.
        const int base = on ? 0 : 2;
        const int active = isCurrent ? activeNumber : (activeNumber == 5 ? 5 : 0);
        // With several filters only the hovered one shows its full set of handles. The others keep
        // just the two drawn outside the primary blocks.
        const bool primary = isCurrent || !several;
        const int lower = edge(filter.lowerFrequency) - half;
        const int upper = edge(filter.upperFrequency) - half;
        // The edge bars are two cells long, so one whole cell is taken off to centre them: a view
        // 300 wide with cells of 15 gives 135, and the bar covers 135 to 165.
        const int middle = (vertical ? input.viewWidth : input.viewHeight) / 2 - cell;
        const int barKind = vertical ? 14 : 16;
        const int w = vertical ? 2 : 1;
        const int h = vertical ? 1 : 2;
        if (primary) {
            drawHandle(barKind, active == 3 ? 1 : base, at(middle, lower), w, h);
            drawHandle(barKind, active == 4 ? 1 : base, at(middle, upper), w, h);
            if (several)
                drawHandle(barKind + 1, active == 5 ? 1 : base, at(column(3), upper), w, h);
            // States of the paired handles 9 and 10. With inclusive off they rest at 2 and 1, and
            // part 7 changes them to 1 and 0. With inclusive on they rest at 1 and 2, and part 8
            // changes them to 0 and 1. A filter that is off shows 2 for both.
            int a;
            int b;
            if (!on) {
                a = b = 2;
            } else if (!data.inclusive) {
                a = active == 7 ? 1 : 2;
                b = active == 7 ? 0 : 1;
            } else {
                a = active == 8 ? 0 : 1;
                b = active == 8 ? 1 : 2;
            }
            drawHandle(9, a, at(column(1), lower));
            drawHandle(10, b, at(column(2), lower));
        }
        drawHandle(on ? 6 : 8, active == 9 ? 1 : base, at(column(4), lower));
        if (several)
            drawHandle(data.soloFilter == &filter ? 13 : 12, active == 11 ? 1 : base, at(column(5), lower));
        if (primary) {
            // Rests at 0 even when the filter is off, unlike its neighbours.
            drawHandle(7, active == 6 ? 1 : 0, at(column(6), lower));
            if (input.layout && input.layout->hasSlider()) {
                const int strength = rounded(input.layout->getStrengthScreenPos(filter.strength));
                // The layout gives the strength as a position across the axis; half a cell is
                // taken off so that the handle is centred on it.
                drawHandle(11, active == 10 ? 1 : base, at(strength - half, lower));
            }
        }
    }
}
