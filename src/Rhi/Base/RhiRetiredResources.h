#pragma once

// The graphics resources of drawables that go away on the main thread while their window may
// still draw them: the frame in flight can hold uploads and commands that use them, and a QRhi
// is only used on its render thread. While a scope lives on a thread, RhiResources::release
// hands the resources to it instead of deleting them; when the scope ends they pass to the
// window's render thread, which deletes them before its next synchronisation, or when the
// window's QRhi goes first. Without a window that renders they are deleted at once.
//
// Threads: a scope belongs to the thread that made it (the main thread, where views are
// destroyed); the retired resources are deleted on the render thread, or on the main thread
// when no render thread is left to do it.

#include <QPointer>

#include <vector>

class QQuickWindow;
class QRhiResource;

class RhiRetiredResources {
public:
    explicit RhiRetiredResources(QQuickWindow* window);
    ~RhiRetiredResources();
    RhiRetiredResources(const RhiRetiredResources&) = delete;
    RhiRetiredResources& operator=(const RhiRetiredResources&) = delete;

    // Takes the resource into the innermost scope of this thread; false without one.
    static bool take(QRhiResource* resource);

private:
    QPointer<QQuickWindow> m_window;
    std::vector<QRhiResource*> m_resources;
    RhiRetiredResources* m_outer;
};
