#pragma once

// What the graph window's label and handle drawing needs of the views'
// atlases: the label atlas (its image, entries by kind and index, its two
// spacing values, the rectangle changed since the last upload) and the
// handle atlas image. Label kinds used by the window: 0 labels, 1 and 2 the
// horizontal and vertical pointer pieces, 3 plain labels. The views' painters
// install their implementation; without one the window draws no atlas
// entries.
//
// Threads: render thread, during the synchronisation while the main thread
// is blocked.

#include <QImage>
#include <QRect>

class OverlayAtlases {
public:
    virtual ~OverlayAtlases() = default;

    // Rebuilds the label atlas and returns its image.
    virtual QImage rebuildLabelAtlas() = 0;
    virtual QImage labelAtlasImage() = 0;
    // The entry's rectangle in the atlas image, inclusive; null when unknown.
    virtual QRect labelEntryRect(int kind, int index) = 0;
    // The gap before the pointer piece and the gap between it and the label.
    virtual int labelGapBefore() = 0;
    virtual int labelGapAfter() = 0;
    // The part changed since the last call; the call resets it.
    virtual QRect takeLabelDirtyRect() = 0;
    // Lays the dynamic entries out again (their upload did not fit).
    virtual void resetLabelDynamicEntries() = 0;
    // Repaints the handle atlas at a scale and returns its image.
    virtual QImage repaintHandleAtlas(double scale) = 0;

    // Null while none is installed.
    static OverlayAtlases* instance();
    // Not owned; nullptr uninstalls.
    static void install(OverlayAtlases* atlases);
};
