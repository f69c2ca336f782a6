#pragma once

// The graph window's bridge to the windowing system on Linux. The window's
// drawing surface (a Vulkan or OpenGL surface of the X or Wayland window)
// stands where the Metal layer would, and is reported with the same lines;
// trackpad fingers arrive as Qt touch events of touchpad devices and pinches
// as native gesture events, which the touch monitor observes application-wide.
//
// Threads: as RhiNativeBridge.

#include "Rhi/Window/RhiNativeBridge.h"

class NativeBridge : public RhiNativeBridge {
public:
    void logMetalLayerProperties(QWindow* window) override;
    void enableIndirectTouches(QWindow* window) override;
    std::unique_ptr<TouchMonitor> installTouchMonitor(QWindow* window, std::function<void(int)> touching) override;
    QString describeResponders(QWindow* window) override;

    // The text that logMetalLayerProperties logs.
    static QString metalLayerReport(QWindow* window);
    static bool indirectTouchesEnabled(const QWindow* window);
};
