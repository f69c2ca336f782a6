#pragma once

// What the pane tiling needs of a document window and of the engine's window
// registry. The document and engine layers implement them; tests use doubles.
//
// Threads: main thread only. Windows belong to the registry.

#include <QRect>
#include <QString>

#include <cstdint>

class FileSession;
class MultiRhiWindow;

class TiledWindow {
public:
    virtual ~TiledWindow() = default;

    virtual uint32_t windowId() const = 0;
    virtual QString filePath() const = 0;
    // The pane rectangle, whether the window is its pane's current one, whether it draws its own
    // frequency scale, and its stack position (0 single or side by side, 1 upper, 2 lower).
    virtual void setVideoGeometry(
        const QRect& rect, bool visible, bool drawsOwnFrequencyScale, int stackPosition)
        = 0;
    virtual bool hasViewListener() const = 0;
    // The thickness of the frequency scale that tiled panes share.
    virtual int frequencyScaleThickness(bool sideBySide) const = 0;
    // The graph view pane that shows the window; null without one.
    virtual MultiRhiWindow* paneWindow() = 0;
    // The window's document handle; null when it is no document window.
    virtual FileSession* fileSession() = 0;
};

class TiledWindowRegistry {
public:
    virtual ~TiledWindowRegistry() = default;

    virtual bool activateWindowById(uint32_t id) = 0;
    virtual int windowCount() const = 0;
    // Null when no window has that id.
    virtual TiledWindow* windowById(uint32_t id) const = 0;
    // In registry order; null outside 0 .. windowCount() - 1.
    virtual TiledWindow* windowAt(int index) const = 0;
    virtual bool hasActiveWindow() const = 0;
    virtual TiledWindow* activeWindow() const = 0;
};

// The tab bars of the two panes, as the tiling reads them back.
class PaneTabUI {
public:
    virtual ~PaneTabUI() = default;
    virtual int tabCount(int pane) const = 0;
    // Below 0 for a tab without a window.
    virtual int64_t tabWindowId(int pane, int index) const = 0;
};
