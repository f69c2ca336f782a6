/*
 * Paints the glyphs into one image and turns marks into textured rectangles that sample it.
 * setGlyphs has to run first, since prepare fails without an atlas; prepare then uploads the image
 * if it was repainted. Within a frame begin empties the sink, addSprite fills it and enqueue hands
 * it to the renderer. The pieces' rectangles, set while painting, are what addSprite samples by.
 */
#include "Guides/Staff/StaffSpriteOverlay.h"

#include "Core/Text/UnsharedFont.h"
#include "Guides/Staff/AmbitusViewSizeCalculator.h"
#include "Guides/Staff/StaffGlyphs.h"
#include "Rhi/Base/RhiRenderContext.h"

#include <QPainter>

#include <algorithm>

namespace {

constexpr int kGap = 2;
constexpr int kLineSide = 4;

} // namespace

StaffSpriteOverlay::StaffSpriteOverlay()
    : m_sink(false, 1)
{
}

void StaffSpriteOverlay::setGlyphs(const AmbitusViewSizeCalculator& metrics, const QColor& color)
{
    GlyphKey key;
    key.family = metrics.musicFont.family();
    key.pixelSize = metrics.musicFont.pixelSize();
    key.horizontalScale = metrics.horizontalScale;
    key.advances = metrics.scaledAdvances;
    key.tight = metrics.tightRects;
    key.color = color.rgba();
    // The null check matters for a first call whose key happens to equal the default one.
    if (key == m_key && !m_atlas.isNull())
        return;
    m_key = key;

    // Side by side: the line piece, then the three glyphs, each as wide as its scaled advance and
    // as high as its tight bounds.
    int width = kLineSide;
    int height = kLineSide;
    for (int i = 0; i < 3; ++i) {
        // With advances 10, 14 and 13 the glyphs start at x 6, 18 and 34, and the width is 4 + 12
        // + 16 + 15 = 47. The max with 1 keeps a piece from being empty.
        width += kGap + std::max(1, key.advances[size_t(i)]);
        height = std::max(height, std::max(1, key.tight[size_t(i)].height()));
    }
    m_atlas = QImage(width, height, QImage::Format_RGBA8888);
    m_atlas.fill(Qt::transparent);
    m_pieces[LinePiece] = QRect(0, 0, kLineSide, kLineSide);
    QPainter painter(&m_atlas);
    painter.fillRect(m_pieces[LinePiece], color);
    painter.setPen(color);
    painter.setFont(unsharedFont(metrics.musicFont));
    const QString glyphs[3] = { StaffGlyphs::noteHead(), StaffGlyphs::sharpNote(), StaffGlyphs::flatNote() };
    int x = kLineSide + kGap;
    for (int i = 0; i < 3; ++i) {
        const QRect tight = key.tight[size_t(i)];
        const QRect piece(x, 0, std::max(1, key.advances[size_t(i)]), std::max(1, tight.height()));
        m_pieces[size_t(i + 1)] = piece;
        painter.save();
        painter.setClipRect(piece);
        // Moves the baseline down by the glyph's ascent (top is negative above the baseline), so
        // that the tight bounds begin at row 0 of the atlas.
        painter.translate(x, -tight.top());
        if (key.horizontalScale < 1.0)
            painter.scale(key.horizontalScale, 1.0);
        painter.drawText(QPointF(0, 0), glyphs[i]);
        painter.restore();
        // QRect::right() is the last column inside the piece, hence the extra 1 before the gap.
        x = piece.right() + 1 + kGap;
    }
    m_atlasChanged = true;
}

bool StaffSpriteOverlay::prepare(RhiRenderContext& ctx)
{
    if (!m_sink.isInitialized() && !m_sink.initializeAndUpload(ctx))
        return false;
    if (m_atlas.isNull())
        return false;
    if (m_atlasChanged) {
        if (!m_sink.createTexture(m_atlas, ctx, false, false))
            m_sink.setImage(m_atlas);
        // Cleared on both paths, so one painting of the atlas is handed over once, not every
        // frame.
        m_atlasChanged = false;
    }
    return m_sink.textureWidth() > 0;
}

void StaffSpriteOverlay::begin(QSize viewSize)
{
    m_sink.clear();
    if (viewSize != m_viewSize) {
        m_viewSize = viewSize;
        m_sink.onResize(viewSize.width(), viewSize.height(), 1.0);
    }
}

void StaffSpriteOverlay::addSprite(Piece piece, const QRect& rect, QPoint offset)
{
    if (rect.isEmpty() || m_viewSize.isEmpty() || m_atlas.isNull())
        return;
    // Pixels map to -1..1 with y pointing up: in a view 200 wide, a rect at 50 with width 10 spans
    // -0.5 to -0.4.
    const double ndcX = 2.0 / m_viewSize.width();
    const double ndcY = 2.0 / m_viewSize.height();
    const double su = 1.0 / m_atlas.width();
    const double sv = 1.0 / m_atlas.height();
    const QRect p = m_pieces[size_t(piece)];
    QRectF source;
    if (piece == LinePiece) // the piece's inner texels, away from its filtered edges
        source = QRectF(p.left() + 1, p.top() + 1, p.width() - 2, p.height() - 2);
    else
        source = QRectF(p.left() + offset.x(), p.top() + offset.y(), std::min(rect.width(), p.width() - offset.x()),
            std::min(rect.height(), p.height() - offset.y()));
    m_sink.addRawRect(float(rect.left() * ndcX - 1.0), float(1.0 - rect.top() * ndcY),
        float((rect.right() + 1) * ndcX - 1.0), float(1.0 - (rect.bottom() + 1) * ndcY), float(source.left() * su),
        float(source.top() * sv), float(source.right() * su), float(source.bottom() * sv));
}

void StaffSpriteOverlay::enqueue(RhiRenderContext& ctx)
{
    if (!m_sink.hasContent())
        return;
    m_sink.ensureBuffers();
    if (ctx.renderer)
        m_sink.enqueue(*ctx.renderer);
}
