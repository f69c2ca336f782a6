/*
 * Collects textured rectangles given in view pixels, cuts them to a clip rectangle and queues them
 * as one sink. The sink has to be initialized before setAtlas() accepts an image, and resize() has
 * to supply the pixel scale before anything is drawn. Each round then runs from clear() through
 * drawCell() and drawBar() to enqueue(); without a texture the draw calls add nothing.
 */
#include "Views/Frequency/Painters/WindowHandleOverlay.h"

#include "Rhi/Base/RhiRenderContext.h"
#include "Rhi/Viewport/RhiRenderer.h"

#include <QImage>

#include <algorithm>
#include <cmath>

WindowHandleOverlay::WindowHandleOverlay()
    : m_sink(false, 1)
{
}

bool WindowHandleOverlay::initialize(RhiRenderContext& ctx)
{
    return m_sink.isInitialized() || m_sink.initializeAndUpload(ctx);
}

bool WindowHandleOverlay::setAtlas(const QImage& atlas, RhiRenderContext& ctx)
{
    if (atlas.isNull() || !m_sink.isInitialized())
        return false;
    // If the texture is not created directly, the image is given to the sink instead; the result
    // then tells whether a texture width is already known.
    if (!m_sink.createTexture(atlas, ctx, false, false))
        m_sink.setImage(atlas);
    return m_sink.textureWidth() > 0;
}

void WindowHandleOverlay::resize(int width, int height)
{
    m_sink.onResize(width, height, 1.0);
    // One pixel is 2 / width of the -1 to 1 range, so 200 pixels give 0.01 each. An empty view
    // gets 0.
    m_ndcX = width > 0 ? 2.0 / width : 0.0;
    m_ndcY = height > 0 ? 2.0 / height : 0.0;
}

void WindowHandleOverlay::clear()
{
    m_sink.clear();
}

void WindowHandleOverlay::enqueue(RhiRenderContext& ctx)
{
    m_sink.ensureBuffers();
    if (ctx.renderer)
        m_sink.enqueue(*ctx.renderer);
}

void WindowHandleOverlay::addClippedRect(TexturedRectSinkRhi& sink, const QRect& source, QPoint destination,
    const QRect& clip, double ndcX, double ndcY, double texelScaleX, double texelScaleY)
{
    const QRect target(destination, source.size());
    const QRect visible = target.intersected(clip);
    if (visible.isEmpty())
        return;
    // Shifts the visible part back into the atlas. A 10 pixel wide cell at atlas x 40, drawn at x
    // 95 and clipped after pixel 99, shows 95 to 99 and reads 40 to 44.
    const QRect from = visible.translated(source.topLeft() - destination);
    const double xs = ndcX;
    const double ys = ndcY;
    // QRect's right() and bottom() are the last pixels inside, hence the + 1 for the outer edges;
    // y is flipped because pixels count downwards.
    sink.addRawRect(float(visible.left() * xs - 1.0), float(1.0 - visible.top() * ys),
        float((visible.right() + 1) * xs - 1.0), float(1.0 - (visible.bottom() + 1) * ys),
        float(from.left() * texelScaleX), float(from.top() * texelScaleY), float((from.right() + 1) * texelScaleX),
        float((from.bottom() + 1) * texelScaleY));
}

void WindowHandleOverlay::drawCell(QPoint destination, const QRect& source, const QRect& clip)
{
    if (m_sink.textureWidth() <= 0)
        return;
    addClippedRect(m_sink, source, destination, clip, m_ndcX, m_ndcY, m_sink.texelScaleX(), m_sink.texelScaleY());
}

void WindowHandleOverlay::drawBar(
    const QRect& rect, const QRect& clip, bool frequencyVertical, bool reversed, float fraction)
{
    if (m_sink.textureWidth() <= 0 || rect.isEmpty())
        return;
    const float f = std::clamp(fraction, 0.0f, 1.0f);
    QRect part = rect;
    if (frequencyVertical) {
        // The level runs along x.
        const int w = int(std::lround(f * rect.width()));
        // setWidth() keeps the left edge, so a reversed bar is moved back to the right edge. A
        // fraction of 0.25 of 40 pixels fills 10.
        part.setWidth(w);
        if (reversed)
            part.moveRight(rect.right());
    } else {
        const int h = int(std::lround(f * rect.height()));
        part.setHeight(h);
        // setHeight() keeps the top edge, so the normal bar is moved down to grow from the bottom;
        // a reversed one hangs from the top.
        if (!reversed)
            part.moveBottom(rect.bottom());
    }
    if (part.isEmpty())
        return;
    // The atlas's one-pixel pattern strip, stretched over the part.
    const QRect visible = part.intersected(clip);
    if (visible.isEmpty())
        return;
    const double xs = m_ndcX;
    const double ys = m_ndcY;
    // Both sides use the middle of the first texel column, so the pattern does not vary across the
    // bar; v advances one texel per visible pixel and stops at the atlas's end.
    const float u = float(0.5 * m_sink.texelScaleX());
    const float v1 = float(std::min(1.0, visible.height() * m_sink.texelScaleY()));
    m_sink.addRawRect(float(visible.left() * xs - 1.0), float(1.0 - visible.top() * ys),
        float((visible.right() + 1) * xs - 1.0), float(1.0 - (visible.bottom() + 1) * ys), u, 0.0f, u, v1);
}
