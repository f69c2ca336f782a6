#pragma once

// What the graph window needs of the split layout's pane manager: the layout
// rectangle, the pane borders and the pane of each position.
//
// Threads: changed on the main thread under the engine's update mutex; read
// and laid out on the render thread during synchronisation.

#include <QRect>

#include <array>
#include <cstdint>

class MultiRhiWindow;

class MdiPaneManager {
public:
    virtual ~MdiPaneManager() = default;
    virtual QRect layoutRect() const = 0;
    virtual bool isLayoutDirty() const = 0;
    // Lays the panes out in rect (device pixels); true when the rectangle
    // differed or the layout was dirty.
    virtual bool setLayoutRect(const QRect& rect, double devicePixelRatio) = 0;
    virtual int paneCount() const = 0;
    // More than one pane is shown.
    virtual bool isSplit() const = 0;
    // Outer, inner and outer border rectangles and their colours (ARGB).
    virtual std::array<QRect, 3> borderRects() const = 0;
    virtual std::array<uint32_t, 3> borderColors() const = 0;
    // Re-reads the border colours from the palette; true when they changed.
    virtual bool refreshBorderColors() = 0;
    // The graph view pane of the current window of pane index, or null when
    // the pane holds no window or its lookup fails.
    virtual MultiRhiWindow* paneWindow(int index) = 0;
};
