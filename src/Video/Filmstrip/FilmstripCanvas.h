#pragma once

// Where a filmstrip frame goes: the thumbnail atlas (one texture of 16 x 16 tiles) and the
// frame's drawing (textured rectangles from the atlas, cell frames, filled rectangles), all in
// the strip's pixels. The strip view implements it over its RHI sinks; tests draw into images.
// Threads: the render thread, while the strip builds its frame.

#include <QImage>
#include <QRect>

#include <cstdint>

class FilmstripCanvas {
public:
    virtual ~FilmstripCanvas() = default;

    virtual bool hasAtlas() const = 0;
    // Makes the atlas anew from the image; whether it exists now.
    virtual bool createAtlas(const QImage& image) = 0;
    // Writes one tile (rect inside the atlas); false when the upload failed.
    virtual bool uploadTile(const QImage& image, const QRect& rect) = 0;
    // Inclusive rectangles: the atlas part src drawn over dst.
    virtual void addThumbnail(const QRect& dst, const QRect& src) = 0;
    virtual void addFrame(double x, double y, double width, double height, uint32_t argb, double thickness) = 0;
    virtual void addRect(double x, double y, double width, double height, uint32_t argb) = 0;
    // More thumbnails wait: another frame is wanted.
    virtual void requestRedraw() = 0;
};
