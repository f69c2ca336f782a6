// Frame times of a 1920x1080 graph window with two panes, and what a frame
// uploads and allocates in the window's synchronisation when nothing
// changed (goal: nothing). The backend is the scene graph's
// (QSG_RHI_BACKEND=opengl or vulkan; one per process).
#include "Rhi/Base/RhiRenderContext.h"
#include "Rhi/Panes/MultiRhiWindow.h"
#include "Rhi/Panes/RhiBitmapChildWindow.h"
#include "Rhi/Panes/RhiChildWindow.h"
#include "Rhi/Panes/RhiPaneSession.h"
#include "Rhi/Sinks/LineSinkRhi.h"
#include "Rhi/Sinks/RhiResources.h"
#include "Rhi/Window/MdiPaneManager.h"
#include "Rhi/Window/RhiGraphEngine.h"
#include "Rhi/Window/RhiMdiParentWindow.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

namespace {
// Set on the thread that runs the synchronisation, so allocations made by other threads at the
// same time are not counted.
thread_local bool t_countAllocations = false;
// Atomic because the render thread adds to it and the main thread resets and reads it.
std::atomic<long> g_allocations { 0 };

// Shared body of the replaced operator new forms. It sees what goes through operator new; memory
// taken by calling malloc directly is not counted.
void* countedAlloc(std::size_t size)
{
    // Relaxed order is enough, as the counter is a plain total and guards no other data.
    if (t_countAllocations)
        g_allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would look like a failure here, while operator new must
    // give a valid pointer even for size 0. One byte is requested instead.
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
}

// Replaces the global operator for the whole program, not just this benchmark. The matching
// deletes below have to be replaced with it, because the memory comes from malloc and must go back
// through free.
void* operator new(std::size_t size)
{
    return countedAlloc(size);
}
void* operator new[](std::size_t size)
{
    return countedAlloc(size);
}
void operator delete(void* p) noexcept
{
    std::free(p);
}
void operator delete[](void* p) noexcept
{
    std::free(p);
}
// The sized forms ignore the size, since free needs just the pointer.
void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept
{
    std::free(p);
}

namespace {
constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
// Left edge of the 5 pixel border: 1920 / 2 - 2 = 958. The left pane covers x 0 to 957, the border
// 958 to 962, and the right pane starts at 963 and is 957 wide.
constexpr int kBorder = kWidth / 2 - 2;

// Takes over an application object that another benchmark of the process has made, since Qt allows
// one at a time. The arguments are static because QGuiApplication keeps references to them.
QGuiApplication& app()
{
    static int argc = 1;
    static char name[] = "bench_Rhi";
    static char* argv[] = { name, nullptr };
    if (auto* existing = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return *existing;
    static QGuiApplication instance(argc, argv);
    return instance;
}

// A pane session with constant answers, so that nothing it reports can make one frame differ from
// the next. Its rect is the one value that changes, written by PaneManager::setLayoutRect.
class Session : public RhiPaneSession {
public:
    QRect rect;
    std::vector<RhiPaneRuler> lists[2];
    QRect paneRect() const override { return rect; }
    // Reports a selection from column 100 to 400 in every call, which keeps the selection band in
    // the picture.
    bool selectionColumns(double& start, double& end) override
    {
        start = 100;
        end = 400;
        return true;
    }
    void clearSliderChanges() override { }
    std::vector<RhiPaneRuler>& rulers(int list) override { return lists[list]; }
    bool rulerAxis(int, bool& horizontal, int& lengthPx) override
    {
        horizontal = false;
        lengthPx = kHeight;
        return true;
    }
    double frequencyToPixel(int, double frequency) override { return frequency; }
};

// Answers all three rectangle queries with the same rect. Scene sets it before it creates the pane
// that gets this view.
class ParentView : public MultiRhiWindow::MultiOpenGLParentView {
public:
    QRect rect;
    bool handlePaneEvent(QEvent*) override { return false; }
    QRect containerRect() const override { return rect; }
    QRect currentViewOuterRect() const override { return rect; }
    QRect paneRectPx(int) const override { return rect; }
};

class SolidChild : public RhiChildWindow {
public:
    SolidChild(MultiRhiWindow* pane, int id)
        : RhiChildWindow(pane, id)
    {
    }
    bool drawsWithRhi() override { return true; }
    void initialize(RhiRenderContext& ctx) override { sink.initializeAndUpload(ctx); }
    void enqueueDrawables(RhiRenderContext& ctx) override
    {
        // Content set once; the sink keeps its records between frames.
        if (sink.recordCount() == 0) {
            // The size is given before the first rectangles are added. They reach x 895 and y 300,
            // which fits a child of 957 by 540 pixels.
            sink.onResize(geometry().width(), geometry().height(), 1.0);
            for (int i = 0; i < 100; ++i)
                sink.addPixelRect(i * 9, 10, i * 9 + 4, 300, 0xFF40C080u);
        }
        // Queued in each frame, also when the records are old: the content persists but the draw
        // request belongs to the frame.
        sink.enqueue(*ctx.renderer);
    }
    LineSinkRhi sink { 0 };
};

class PaintedChild : public RhiBitmapChildWindow {
public:
    PaintedChild(MultiRhiWindow* pane, int id)
        : RhiBitmapChildWindow(pane, id)
    {
    }
    // Paints once and then returns false as long as isPainted() holds. The paints counter
    // therefore rises only when something has reset that state, which is what Scene::paints()
    // looks for.
    bool paintBitmap() override
    {
        if (isPainted())
            return false;
        paintTarget().fill(Qt::darkCyan);
        ++paints;
        setPainted();
        return true;
    }
    bool backgroundColour(quint32& argb) override
    {
        argb = 0xFF101010u;
        return true;
    }
    int paints = 0;
};

class PaneManager : public MdiPaneManager {
public:
    std::array<MultiRhiWindow*, 2> panes {};
    std::array<Session*, 2> sessions {};
    QRect layout { 0, 0, 0, 0 };
    QRect layoutRect() const override { return layout; }
    bool isLayoutDirty() const override { return false; }
    // Passes the new size on to both sessions even if the rectangle is the same, and returns
    // whether it differed. The session pointers must be set before the first call. For a 1920x1080
    // rectangle at the origin, bottomRight() is (1919, 1079), so the right pane gets x 963 to
    // 1919, in agreement with Scene.
    bool setLayoutRect(const QRect& rect, double) override
    {
        const bool changed = rect != layout;
        layout = rect;
        sessions[0]->rect = QRect(0, 0, kBorder, rect.height());
        sessions[1]->rect = QRect(QPoint(kBorder + 5, 0), rect.bottomRight());
        return changed;
    }
    int paneCount() const override { return 2; }
    bool isSplit() const override { return true; }
    // Three strips side by side, 1 + 3 + 1 pixels from x 958 to 962, listed in the same order as
    // the colours below.
    std::array<QRect, 3> borderRects() const override
    {
        return { QRect(kBorder, 0, 1, kHeight), QRect(kBorder + 1, 0, 3, kHeight),
            QRect(kBorder + 4, 0, 1, kHeight) };
    }
    std::array<uint32_t, 3> borderColors() const override
    {
        return { 0xFF804000u, 0xFFC0C0C0u, 0xFF804000u };
    }
    bool refreshBorderColors() override { return false; }
    MultiRhiWindow* paneWindow(int index) override { return panes[size_t(index)]; }
};

class BenchGraphWindow : public RhiMdiParentWindow {
public:
    using RhiMdiParentWindow::RhiMdiParentWindow;
    // Limits the counting to the base class's synchronisation. The flag is lowered again right
    // after it, so rendering on the same thread stays out of the total.
    void synchronizeRenderThread(RhiRenderContext& ctx) override
    {
        t_countAllocations = true;
        RhiMdiParentWindow::synchronizeRenderThread(ctx);
        t_countAllocations = false;
    }
    // Requests one frame and blocks until its swap is reported. The connection is made before the
    // request so that a quick swap can't be missed, and it is queued because the signal comes from
    // the render thread while the loop runs here.
    void frame()
    {
        QEventLoop loop;
        auto connection
            = connect(this, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit, Qt::QueuedConnection);
        // Ends the wait after 5 seconds if no swap arrives, for instance with a hidden window. The
        // timer is bound to the loop, so one that is still pending can't end a later frame's wait.
        QTimer::singleShot(5000, &loop, &QEventLoop::quit);
        requestUpdate();
        loop.exec();
        disconnect(connection);
    }
};

// Two panes: in each a painted view with a background, a view of its own
// drawables and a selection band; the border between them.
struct Scene {
    // The engine is installed before the window exists, and the manager gets its panes and
    // sessions before the window is enabled and events are processed, because its methods use
    // those pointers unchecked.
    Scene()
    {
        engine.setActiveSession(true);
        RhiGraphEngine::install(&engine);
        window = std::make_unique<BenchGraphWindow>(&manager);
        for (int i = 0; i < 2; ++i) {
            const int left = i == 0 ? 0 : kBorder + 5;
            const int width = i == 0 ? kBorder : kWidth - kBorder - 5;
            views[i].rect = QRect(left, 0, width, kHeight);
            panes[i] = std::make_unique<MultiRhiWindow>(window.get(), &views[i], &sessions[i]);
            auto* painted = new PaintedChild(panes[i].get(), 1);
            painted->setGeometry(QRect(left, 0, width, kHeight / 2));
            auto* solid = new SolidChild(panes[i].get(), 2);
            solid->setGeometry(QRect(left, kHeight / 2, width, kHeight / 2));
            painters[i] = painted;
            manager.panes[size_t(i)] = panes[i].get();
            manager.sessions[size_t(i)] = &sessions[i];
        }
        window->resize(kWidth, kHeight);
        window->setRenderingEnabled(true);
        QElapsedTimer timer;
        timer.start();
        // A window that is not exposed renders nothing, so the frames must wait for it, though for
        // 10 seconds at most.
        while (!window->isExposed() && timer.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // Three frames let initialisation, first paints and first uploads pass, so the benchmarks
        // start from a settled scene.
        for (int i = 0; i < 3; ++i)
            window->frame();
    }
    // The window goes before the panes it shows. Left to the members' reverse order, the panes
    // would go first. The engine is uninstalled last, while the object itself still exists.
    ~Scene()
    {
        window.reset();
        panes[0].reset();
        panes[1].reset();
        RhiGraphEngine::install(nullptr);
    }
    int paints() const { return painters[0]->paints + painters[1]->paints; }

    // The engine, manager, sessions and views are handed out by address, so they stand before the
    // window and the panes and outlive them.
    RhiLocalGraphEngine engine;
    PaneManager manager;
    Session sessions[2];
    ParentView views[2];
    std::unique_ptr<BenchGraphWindow> window;
    std::unique_ptr<MultiRhiWindow> panes[2];
    PaintedChild* painters[2] {};
};

// Picks the nearest rank from a sorted copy, without interpolation; the caller's order is kept.
// With 300 values and p = 0.99 the index is 0.99 * 299 + 0.5 = 296.51, cut to 296. No values give
// 0.
double percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    const size_t index = std::min(values.size() - 1, size_t(p * double(values.size() - 1) + 0.5));
    return values[index];
}
}

static void BM_GraphWindowTwoPaneFrame(benchmark::State& state)
{
    app();
    Scene scene;
    std::vector<double> frameMs;
    // More room than the 300 fixed iterations need, so the vector doesn't grow during the
    // measurement.
    frameMs.reserve(4096);
    QElapsedTimer timer;
    for (auto _ : state) {
        timer.start();
        scene.window->frame();
        frameMs.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    state.counters["p50_ms"] = percentile(frameMs, 0.50);
    state.counters["p99_ms"] = percentile(frameMs, 0.99);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GraphWindowTwoPaneFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(300);

static void BM_GraphWindowUnchangedFrameCost(benchmark::State& state)
{
    app();
    Scene scene;
    // The three starting values are taken after Scene has drawn its first frames, so the initial
    // uploads, paints and allocations don't count.
    const quint64 bytesBefore = RhiResources::dynamicBytesUploaded();
    const int paintsBefore = scene.paints();
    g_allocations.store(0);
    long frames = 0;
    for (auto _ : state) {
        scene.window->frame();
        ++frames;
    }
    const double perFrame = frames > 0 ? 1.0 / double(frames) : 0.0;
    const int repaints = scene.paints() - paintsBefore;
    // The atlas uploads of repainted children, besides the buffers.
    const double atlasBytes = double(repaints) * (kWidth / 2.0) * (kHeight / 2.0) * 4.0;
    // A repaint is charged as a quarter of the window at 4 bytes per pixel, 960 * 540 * 4 =
    // 2,073,600 bytes. A single one in 200 frames would show as 10,368 bytes per frame.
    state.counters["bytes_per_frame"]
        = (double(RhiResources::dynamicBytesUploaded() - bytesBefore) + atlasBytes) * perFrame;
    state.counters["allocs_per_frame"] = double(g_allocations.load()) * perFrame;
}
BENCHMARK(BM_GraphWindowUnchangedFrameCost)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(200);
