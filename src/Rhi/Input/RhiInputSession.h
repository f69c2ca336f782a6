#pragma once

#include <QPoint>
#include <QRect>

class MultiRhiWindow;
class RhiChildWindow;

// One document window as the graph window's input dispatch sees it: its
// window id, its rectangle and its graph view's pane object and views. The
// document layer implements it over its session handles.
//
// Threads: main thread only.
class RhiInputSession {
public:
    virtual ~RhiInputSession() = default;
    virtual int windowId() const = 0;
    // The document window's rectangle in window device pixels.
    virtual QRect windowRect() const = 0;
    // The pane object of the session's graph view, or null when either is missing.
    virtual MultiRhiWindow* paneObject() = 0;
    // The graph view's child view at a device-pixel window point, or null.
    virtual RhiChildWindow* childViewAt(QPoint posPx) = 0;
};
