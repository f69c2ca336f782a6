// The graph window's label and handle drawing: the two textured-rect sinks
// over the views' label atlas and handle atlas, their textures and uploads,
// and the atlas pieces the views hand over during the pane step.
#include "Rhi/Base/RhiRenderContext.h"
#include "Rhi/Overlay/AtlasPlacement.h"
#include "Rhi/Overlay/OverlayAtlases.h"
#include "Rhi/Shaders/RhiDiagnostics.h"
#include "Rhi/Viewport/RhiRenderer.h"
#include "Rhi/Window/RhiMdiParentWindow.h"

// Draws labels and handles as textured quads cut from two atlas images, each with a sink of its
// own. initializeOverlays creates the textures, the add functions clip a piece in window pixels,
// addQuad turns it into clip-space corners and texture fractions, and appendOverlaySinks queues
// what was collected. The fractions are divided by the sink's texture size, so a quad added before
// the texture has a size is dropped. Later label changes reach the texture through
// uploadLabelAtlas, which sends just the changed rectangle where it can.
void RhiMdiParentWindow::initializeOverlays(RhiRenderContext& ctx)
{
    logRhiAfterTeardown(
        QStringLiteral("RhiMdiParentWindow::initializeOverlays - text overlay texture, handle atlas %1")
            .arg(m_handleAtlas ? QStringLiteral("rebuilt") : QStringLiteral("kept")));
    OverlayAtlases* atlases = OverlayAtlases::instance();
    if (atlases) {
        // The label atlas is rebuilt on each call, while the handle atlas is repainted only when
        // m_handleAtlas asks for it.
        const QImage labels = atlases->rebuildLabelAtlas();
        m_textSink.createTexture(labels, ctx, false, false);
        m_textSink.setImage(labels);
    }
    if (m_handleAtlas) {
        if (atlases)
            m_handleSink.createTexture(atlases->repaintHandleAtlas(1.0), ctx, true, true);
        m_handleAtlas = false;
    }
}

void RhiMdiParentWindow::uploadLabelAtlas(RhiRenderContext& ctx)
{
    OverlayAtlases* atlases = OverlayAtlases::instance();
    if (!atlases)
        return;
    const QRect dirty = atlases->takeLabelDirtyRect();
    if (dirty.isEmpty())
        return;
    const QImage image = atlases->labelAtlasImage();
    // A whole image still waiting in the sink is replaced by the current one, which covers the
    // dirty part too, so no partial upload is queued on top of it.
    if (m_textSink.hasPendingImage()) {
        m_textSink.setImage(image);
        return;
    }
    // The copied part goes back to the same position in the texture. If the sink refuses it, the
    // dynamic entries are reset, because their pixels never reached the texture.
    if (!m_textSink.updateTexture(image.copy(dirty), dirty, ctx.resourceUpdates))
        atlases->resetLabelDynamicEntries();
}

void RhiMdiParentWindow::appendOverlaySinks(RhiRenderContext& ctx)
{
    const QSize px = pixelSize();
    const QRectF whole(0, 0, px.width(), px.height());
    if (m_textSink.hasContent() || m_borderLines.hasContent()) {
        // The viewport has to span the whole window because addQuad computes its positions against
        // the full pixel size.
        ctx.renderer->enqueueViewportChange(whole);
        if (m_textSink.hasContent() && m_textSink.isInitialized())
            ctx.renderer->appendDrawable(&m_textSink);
        if (m_borderLines.hasContent() && m_borderLines.isInitialized())
            ctx.renderer->appendDrawable(&m_borderLines);
    }
    if (m_handleSink.hasContent()) {
        ctx.renderer->enqueueViewportChange(whole);
        if (m_handleSink.isInitialized())
            ctx.renderer->appendDrawable(&m_handleSink);
    }
}

// Maps window pixels, y downwards, to clip space from -1 to 1, y upwards. In a 200 x 100 window a
// target at (50, 25) of 100 x 50 pixels runs from -0.5 to 0.5 across and from 0.5 down to -0.5.
void RhiMdiParentWindow::addQuad(TexturedRectSinkRhi& sink, const AtlasQuad& quad)
{
    const double tw = sink.textureWidth();
    const double th = sink.textureHeight();
    const QSize px = pixelSize();
    if (tw <= 0 || th <= 0 || px.isEmpty())
        return;
    const QRect& d = quad.dst;
    const double sx = 2.0 / px.width();
    const double sy = 2.0 / px.height();
    // QRect's right() and bottom() name the last pixel inside, so one is added to reach the outer
    // edge; without it each quad would be a pixel short.
    sink.addRawRect(float(d.left() * sx - 1.0), float(1.0 - d.top() * sy), float((d.right() + 1) * sx - 1.0),
        float(1.0 - (d.bottom() + 1) * sy), float(quad.src.left() / tw), float(quad.src.top() / th),
        float((quad.src.left() + quad.src.width()) / tw), float((quad.src.top() + quad.src.height()) / th));
}

void RhiMdiParentWindow::addAtlasEntry(QPoint topLeftPx, int kind, int index, const QRect& clipPx)
{
    OverlayAtlases* atlases = OverlayAtlases::instance();
    if (!atlases)
        return;
    if (const std::optional<AtlasQuad> quad
        = AtlasPlacement::clipped(topLeftPx, atlases->labelEntryRect(kind, index), clipPx))
        addQuad(m_textSink, *quad);
}

void RhiMdiParentWindow::addAtlasLabel(
    QPoint anchorPx, int index, bool horizontal, const QRect& clipPx, bool plain)
{
    OverlayAtlases* atlases = OverlayAtlases::instance();
    if (!atlases)
        return;
    const auto entry = [atlases](int kind, int i) { return atlases->labelEntryRect(kind, i); };
    // One label can yield several quads, each already clipped. The entry callback lets the
    // placement code look up atlas rectangles without knowing the atlas object.
    for (const AtlasQuad& quad : AtlasPlacement::label(anchorPx, index, horizontal, plain, clipPx, entry,
             atlases->labelGapBefore(), atlases->labelGapAfter()))
        addQuad(m_textSink, quad);
}

void RhiMdiParentWindow::addAtlasRectScaled(
    const QRect& atlasRect, const QRect& targetPx, const QRect& clipPx)
{
    if (const std::optional<AtlasQuad> quad = AtlasPlacement::scaled(atlasRect, targetPx, clipPx))
        addQuad(m_textSink, *quad);
}

void RhiMdiParentWindow::addHandle(
    QPoint topLeftPx, int atlasX, int atlasY, int width, int height, const QRect& clipPx)
{
    if (const std::optional<AtlasQuad> quad
        = AtlasPlacement::clipped(topLeftPx, QRect(atlasX, atlasY, width, height), clipPx))
        addQuad(m_handleSink, *quad);
}

void RhiMdiParentWindow::addHandleLine(
    const QRect& rectPx, const QRect& clipPx, bool horizontal, bool flip, float fraction)
{
    const double tw = m_handleSink.textureWidth();
    const double th = m_handleSink.textureHeight();
    if (tw <= 0 || th <= 0)
        return;
    const std::optional<QRect> line = AtlasPlacement::handleLine(rectPx, clipPx, horizontal, flip, fraction);
    if (!line)
        return;
    // Across the first texel column or row at its centre, along it one texel per pixel.
    const QRectF src = horizontal ? QRectF(0.5, 0, 0, line->height()) : QRectF(0, 0.5, line->width(), 0);
    // The source has no extent across the line, so both long edges sample the same texel centre
    // and the line keeps one colour profile however far it is stretched.
    addQuad(m_handleSink, AtlasQuad { *line, src });
}
