#pragma once

// A shown Qt Quick window whose full-window RhiViewport hands each frame's
// synchronisation to fill, for the benchmarks that time frames, and the one
// application object those benchmarks need.
// Threads: fill runs on the render thread while the main thread waits in
// frame(); everything else on the main thread.

#include "Rhi/Base/RhiRenderContext.h"
#include "Rhi/Viewport/RhiRenderClient.h"
#include "Rhi/Viewport/RhiViewport.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QTimer>

#include <functional>

namespace BenchSupport {

inline QGuiApplication& app()
{
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = { name, nullptr };
    // Never destroyed: at exit the windows' render threads and the graphics drivers' own
    // handlers still reach it.
    static auto* instance = new QGuiApplication(argc, argv);
    return *instance;
}

class RhiBenchWindow : public QQuickWindow, public RhiRenderClient {
public:
    RhiBenchWindow(int width, int height)
    {
        m_viewport = new RhiViewport(contentItem());
        m_viewport->setSize(QSizeF(width, height));
        resize(width, height);
        show();
        QElapsedTimer timer;
        timer.start();
        while (!isExposed() && timer.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    void synchronizeRenderThread(RhiRenderContext& ctx) override
    {
        if (fill)
            fill(ctx);
    }
    // Renders one frame and waits until it was swapped.
    void frame()
    {
        QEventLoop loop;
        auto connection = connect(this, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit, Qt::QueuedConnection);
        QTimer::singleShot(5000, &loop, &QEventLoop::quit);
        update();
        loop.exec();
        disconnect(connection);
    }
    std::function<void(RhiRenderContext&)> fill;

private:
    RhiViewport* m_viewport;
};

} // namespace BenchSupport
