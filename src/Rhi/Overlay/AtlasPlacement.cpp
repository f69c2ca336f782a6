/*
 * Computes rectangles only; nothing here draws or keeps state. The label method asks the callback
 * for entry rectangles, places them around the anchor and passes each one through the unscaled
 * clipping, so an empty or out-of-view piece drops out of the list without affecting the others.
 * The scaled piece and the handle line do their own clipping.
 */
#include "Rhi/Overlay/AtlasPlacement.h"

#include <algorithm>
#include <cmath>

std::optional<AtlasQuad> AtlasPlacement::clipped(QPoint topLeft, const QRect& atlasRect, const QRect& clip)
{
    if (atlasRect.isEmpty())
        return std::nullopt;
    const QRect dst(topLeft, atlasRect.size());
    const QRect visible = dst.intersected(clip);
    if (visible.isEmpty())
        return std::nullopt;
    // Pixels lost on the left and top move the source start: a 20 wide entry at atlas x 100,
    // placed at x 10 with a clip from x 15, gives dst x 15, width 15 and source x 105.
    const QPoint shift = visible.topLeft() - dst.topLeft();
    return AtlasQuad { visible, QRectF(QRect(atlasRect.topLeft() + shift, visible.size())) };
}

std::vector<AtlasQuad> AtlasPlacement::label(QPoint anchor, int index, bool horizontal, bool plain,
    const QRect& clip, const EntryRect& entryRect, int gapBefore, int gapAfter)
{
    std::vector<AtlasQuad> quads;
    const auto add = [&](QPoint topLeft, const QRect& rect) {
        if (const std::optional<AtlasQuad> quad = clipped(topLeft, rect, clip))
            quads.push_back(*quad);
    };
    if (plain) {
        const QRect entry = entryRect(3, index);
        add(QPoint(anchor.x(), anchor.y() - entry.height()), entry);
        return quads;
    }
    const QRect entry = entryRect(0, index);
    if (horizontal) {
        const QRect pointer = entryRect(1, 0);
        add(QPoint(anchor.x() + gapBefore, anchor.y()), pointer);
        add(QPoint(anchor.x() + gapBefore + pointer.width() + gapAfter, anchor.y() - entry.height() / 2),
            entry);
    } else {
        const QRect pointer = entryRect(2, 0);
        // With anchor y 100, gapBefore 2, pointer height 4 and entry height 10, the pointer starts
        // at 94 and the label at 80, which leaves a pointer's height free between them.
        const int pointerTop = anchor.y() - (pointer.height() + gapBefore);
        add(QPoint(anchor.x(), pointerTop), pointer);
        add(QPoint(anchor.x() - entry.width() / 2, pointerTop - (entry.height() + pointer.height())), entry);
    }
    return quads;
}

std::optional<AtlasQuad> AtlasPlacement::scaled(
    const QRect& atlasRect, const QRect& target, const QRect& clip)
{
    const QRect visible = target.intersected(clip);
    // A target of zero width or height has no visible part, so this exit also protects the
    // divisions below.
    if (visible.isEmpty() || atlasRect.isEmpty())
        return std::nullopt;
    const double sx = double(atlasRect.width()) / target.width();
    const double sy = double(atlasRect.height()) / target.height();
    // A 10 texel piece over a 20 pixel target has sx 0.5, so clipping 5 pixels off the left starts
    // the source 2.5 texels in.
    const QRectF src(atlasRect.x() + (visible.x() - target.x()) * sx,
        atlasRect.y() + (visible.y() - target.y()) * sy, visible.width() * sx, visible.height() * sy);
    return AtlasQuad { visible, src };
}

std::optional<QRect> AtlasPlacement::handleLine(
    const QRect& rect, const QRect& clip, bool horizontal, bool flip, float fraction)
{
    if (horizontal) {
        const int x = rect.left() + int(std::lround(double(fraction) * rect.width()));
        const int top = std::max(rect.top(), clip.top());
        const int bottom = std::min(rect.bottom(), clip.bottom());
        // The edges are inclusive: bottom equal to top is still one visible pixel, and only bottom
        // below top means no overlap.
        if (x < clip.left() || x > clip.right() || bottom < top)
            return std::nullopt;
        return QRect(QPoint(x, top), QPoint(x, bottom));
    }
    // Flip measures a row from the bottom: fraction 0.25 in a rectangle of top 0 and height 200
    // gives row 150 instead of 50.
    const double f = flip ? 1.0 - double(fraction) : double(fraction);
    const int y = rect.top() + int(std::lround(f * rect.height()));
    const int left = std::max(rect.left(), clip.left());
    const int right = std::min(rect.right(), clip.right());
    if (y < clip.top() || y > clip.bottom() || right < left)
        return std::nullopt;
    return QRect(QPoint(left, y), QPoint(right, y));
}
