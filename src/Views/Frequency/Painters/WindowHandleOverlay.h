#pragma once

// The handle overlay of one window: cells of the handle atlas (knobs, filter
// handles, buttons) and level bars drawn as textured rectangles from one
// texture, in window pixels, each clipped to the rectangle of its view.
//
// Threads: render thread, inside the per-frame synchronisation. Owned by the
// window that draws it; the frequency view painters hold a pointer for the frame.

#include "Rhi/Sinks/TexturedRectSinkRhi.h"

#include <QPoint>
#include <QRect>

class QImage;
struct RhiRenderContext;

class WindowHandleOverlay {
public:
    WindowHandleOverlay();

    bool initialize(RhiRenderContext& ctx);
    // The atlas image (the handle atlas, at its device pixel ratio) as the overlay texture.
    bool setAtlas(const QImage& atlas, RhiRenderContext& ctx);
    // The window's size in pixels.
    void resize(int width, int height);
    void clear();
    void enqueue(RhiRenderContext& ctx);

    // The atlas cell at source (logical atlas pixels) drawn at destination (window pixels).
    void drawCell(QPoint destination, const QRect& source, const QRect& clip);
    // The part of rect that fraction (0..1) gives along the level direction:
    // across the frequency axis, from the far end when reversed.
    void drawBar(const QRect& rect, const QRect& clip, bool frequencyVertical, bool reversed, float fraction);

    // Appends the source rectangle drawn at destination, cut to clip with
    // its texture coordinates shifted by the cut; nothing when nothing is left.
    // ndcX, ndcY: 2 / target width and height; texel scales: texture coordinates per source pixel.
    static void addClippedRect(TexturedRectSinkRhi& sink, const QRect& source, QPoint destination, const QRect& clip,
        double ndcX, double ndcY, double texelScaleX, double texelScaleY);

    TexturedRectSinkRhi& sink() { return m_sink; }

private:
    TexturedRectSinkRhi m_sink;
    double m_ndcX = 0.0;
    double m_ndcY = 0.0;
};
