#pragma once

// Where atlas pieces land in the window: the rectangles of a label with its
// pointer piece, an atlas rectangle clipped or scaled into a target, and the
// one-pixel handle line. Destinations are window device pixels, sources
// atlas texels, all rectangles inclusive.
//
// Threads: stateless; any thread.

#include <QPoint>
#include <QRect>
#include <QRectF>

#include <functional>
#include <optional>
#include <vector>

struct AtlasQuad {
    QRect dst;
    // Texels; fractional for a scaled piece.
    QRectF src;
};

class AtlasPlacement {
public:
    using EntryRect = std::function<QRect(int kind, int index)>;

    // An atlas rectangle drawn one texel per pixel with its top-left corner
    // at topLeft, cut by clip and the source cut by the same amounts; none
    // when nothing is visible.
    static std::optional<AtlasQuad> clipped(QPoint topLeft, const QRect& atlasRect, const QRect& clip);
    // A label of kind 0 (with its pointer piece) or a plain label of kind 3
    // at an anchor.
    static std::vector<AtlasQuad> label(QPoint anchor, int index, bool horizontal, bool plain,
        const QRect& clip, const EntryRect& entryRect, int gapBefore, int gapAfter);
    // The part of an atlas rectangle that falls into the visible part of target.
    static std::optional<AtlasQuad> scaled(const QRect& atlasRect, const QRect& target, const QRect& clip);
    // The pixel column (horizontal) or row of a line across rect at fraction
    // (1 - fraction with flip for a row), clipped; none when empty.
    static std::optional<QRect> handleLine(
        const QRect& rect, const QRect& clip, bool horizontal, bool flip, float fraction);
};
