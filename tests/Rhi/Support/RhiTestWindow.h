#pragma once

// A window with a minimal QML scene holding a full-size RhiViewport whose
// renderer asks this window to fill the frame, as the graph window does.

#include "Rhi/Viewport/RhiRenderClient.h"

#include <QImage>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <functional>
#include <memory>

class RhiViewport;

namespace RhiTest {

class RhiTestWindow : public QQuickWindow, public RhiRenderClient {
    Q_OBJECT

public:
    RhiTestWindow();
    ~RhiTestWindow() override;

    // Runs on the render thread in every synchronisation.
    std::function<void(RhiRenderContext&)> onSync;
    void synchronizeRenderThread(RhiRenderContext& ctx) override;

    RhiViewport* viewport() const { return m_viewport; }
    QQuickItem* root() const { return m_root; }
    // Renders a frame and reads it back.
    QImage grab();

signals:
    void continuousUpdateChanged(bool on);

private:
    QQmlEngine m_engine;
    QQuickItem* m_root = nullptr;
    RhiViewport* m_viewport = nullptr;
};

// Registers the QML type once and shows a width x height window.
std::unique_ptr<RhiTestWindow> showWindow(int width, int height);

// Handles events until the window is exposed, for at most 10 s; whether it is.
bool waitUntilExposed(QWindow& window);

// The window's clear colour.
QColor background();
// Whether two colours differ by at most tolerance in every channel.
bool near(QColor a, QColor b, int tolerance = 8);
// Saves a grab under /tmp for a look by eye (best effort).
void saveGrab(const QImage& image, const char* name);
// "opengl" or "vulkan", as the test runs.
const char* backendName();
}
