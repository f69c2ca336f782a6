#pragma once

// What the graph window needs of the windowing system beyond Qt: the report of
// its drawing surface, indirect (trackpad) touches and a monitor that counts
// the fingers on the trackpad. The graph view container implements it and the
// program installs it; without one the window goes without a monitor.
//
// Threads: logMetalLayerProperties runs on the render thread in the first
// frame's set-up and only reads the window; everything else runs on the main
// thread. The installed bridge is not owned.

#include <QString>

#include <functional>
#include <memory>

class QWindow;

class RhiNativeBridge {
public:
    // Removed when destroyed.
    class TouchMonitor {
    public:
        virtual ~TouchMonitor() = default;
    };

    virtual ~RhiNativeBridge() = default;

    virtual void logMetalLayerProperties(QWindow* window) = 0;
    virtual void enableIndirectTouches(QWindow* window) = 0;
    // Calls touching with the number of fingers on the trackpad at every trackpad touch
    // event of the application; null for an empty callback.
    virtual std::unique_ptr<TouchMonitor> installTouchMonitor(
        QWindow* window, std::function<void(int)> touching) = 0;
    // " responder=... underPointer=... indirect=... keyWindow=..." for log lines.
    virtual QString describeResponders(QWindow* window) = 0;

    static RhiNativeBridge* installed();
    static void install(RhiNativeBridge* bridge);
};
