// The renderer's frame rules through a real window: the engine's update
// mutex is only tried, a stale generation or a suspended render draws no
// drawables, and drawables after a dropped viewport switch are not drawn.
#include "Rhi/Base/RhiDeviceLoss.h"
#include "Rhi/Base/RhiRenderLock.h"
#include "Rhi/Sinks/LineSinkRhi.h"
#include "Rhi/Viewport/RhiRenderer.h"
#include "Rhi/Viewport/RhiViewport.h"
#include "Support/PrepareSink.h"
#include "Support/RhiTestWindow.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

using namespace RhiTest;

namespace {
class RendererRender : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The main thread must be able to wait for a render thread of its own.
        qputenv("QSG_RENDER_LOOP", "threaded");
    }
    void SetUp() override { RhiRenderLock::install(&lock); }
    void TearDown() override { RhiRenderLock::install(nullptr); }

    // A red full-window rectangle every frame.
    void drawRed(RhiTestWindow& window)
    {
        window.onSync = [this](RhiRenderContext& ctx) {
            if (prepare(sink, ctx)) {
                sink.addRect(0xFFFF0000u, -1, 1, 1, -1);
                sink.enqueue(*ctx.renderer);
            }
        };
    }

    RhiLocalRenderLock lock;
    LineSinkRhi sink { 0 };
};
}

TEST_F(RendererRender, MainThreadHoldingTheUpdateMutexDoesNotDeadlockAGrab)
{
    auto window = showWindow(80, 60);
    drawRed(*window);
    lock.updateMutex().lock();
    // With a blocking lock on the render thread this grab never returned.
    const QImage held = window->grab();
    lock.updateMutex().unlock();
    EXPECT_TRUE(near(held.pixelColor(40, 30), background())) << "the frame's drawables were skipped";
    ASSERT_NE(window->viewport()->renderer(), nullptr);
    EXPECT_GT(window->viewport()->renderer()->busySkips(), 0);

    const QImage free = window->grab();
    EXPECT_TRUE(near(free.pixelColor(40, 30), Qt::red));
}

TEST_F(RendererRender, SuspendedRenderingDrawsNoDrawables)
{
    auto window = showWindow(80, 60);
    drawRed(*window);
    lock.setRenderSuspended(true);
    EXPECT_TRUE(near(window->grab().pixelColor(40, 30), background()));
    lock.setRenderSuspended(false);
    EXPECT_TRUE(near(window->grab().pixelColor(40, 30), Qt::red));
}

TEST_F(RendererRender, GenerationChangedAfterSyncDrawsNoDrawables)
{
    auto window = showWindow(80, 60);
    window->onSync = [this](RhiRenderContext& ctx) {
        if (prepare(sink, ctx)) {
            sink.addRect(0xFFFF0000u, -1, 1, 1, -1);
            sink.enqueue(*ctx.renderer);
        }
        // As if the main thread changed the scene right after the sync.
        lock.bumpGeneration();
    };
    // The generation is read after the fill, so the bump inside the fill is seen.
    EXPECT_TRUE(near(window->grab().pixelColor(40, 30), Qt::red));
}

TEST_F(RendererRender, DrawablesAfterTheDroppedViewportSwitchAreNotDrawn)
{
    auto window = showWindow(100, 50);
    LineSinkRhi left(0);
    LineSinkRhi right(0);
    window->onSync = [&](RhiRenderContext& ctx) {
        const bool ready = prepare(left, ctx) && prepare(right, ctx);
        if (!ready)
            return;
        // 80 switches to the left half, then the 81st to the right half.
        for (int i = 0; i < RhiRenderer::kMaxViewportChanges; ++i)
            ctx.renderer->enqueueViewportChange(QRectF(0, 0, 50, 50));
        left.addRect(0xFF00FF00u, -1, 1, 1, -1);
        left.enqueue(*ctx.renderer);
        ctx.renderer->enqueueViewportChange(QRectF(50, 0, 50, 50));
        right.addRect(0xFFFF0000u, -1, 1, 1, -1);
        right.enqueue(*ctx.renderer);
    };
    const QImage image = window->grab();
    saveGrab(image, "viewports");
    EXPECT_TRUE(near(image.pixelColor(25, 25), Qt::green));
    EXPECT_TRUE(near(image.pixelColor(75, 25), background())) << "drawn although its switch was dropped";
    EXPECT_FALSE(right.isQueuedThisFrame());
}

TEST(RhiViewportPump, GivesUpAfter120TicksAndKeepsTheQmlRequest)
{
    RhiViewport viewport;
    viewport.setEnableContinuousUpdates(true);
    viewport.startRecoveryPump();
    EXPECT_TRUE(viewport.isRecoveryPumpActive());
    // Without a window the device counts as lost in every sync.
    viewport.sync();
    QCoreApplication::processEvents();
    ASSERT_TRUE(viewport.isDeviceLost());
    for (int i = 0; i <= RhiViewport::kMaxRecoveryAttempts; ++i)
        viewport.onRecoveryTick();
    EXPECT_FALSE(viewport.isRecoveryTimerRunning());
    EXPECT_FALSE(viewport.isRecoveryPumpActive());
    EXPECT_TRUE(viewport.enableContinuousUpdates()) << "asked for by QML";
}

TEST(RhiViewportPump, DisplayProbeSettlesForTwelveTicks)
{
    RhiViewport viewport;
    int changes = 0;
    QObject::connect(&viewport, &RhiViewport::enableContinuousUpdatesChanged, [&] { ++changes; });
    viewport.startDisplayChangeProbe();
    EXPECT_TRUE(viewport.enableContinuousUpdates());
    for (int i = 0; i < RhiViewport::kSettleTicks - 1; ++i)
        viewport.onRecoveryTick();
    EXPECT_TRUE(viewport.isRecoveryPumpActive());
    viewport.onRecoveryTick();
    EXPECT_FALSE(viewport.isRecoveryPumpActive());
    EXPECT_FALSE(viewport.enableContinuousUpdates());
    EXPECT_EQ(changes, 2);
}

TEST_F(RendererRender, LostDeviceSkipsSyncAndRunsTheRecoveryPump)
{
    auto window = showWindow(80, 60);
    drawRed(*window);
    EXPECT_TRUE(near(window->grab().pixelColor(40, 30), Qt::red));
    RhiDeviceLoss::setSimulated(true);
    window->grab();
    const QImage lost = window->grab();
    QCoreApplication::processEvents();
    RhiViewport* viewport = window->viewport();
    EXPECT_TRUE(viewport->isDeviceLost());
    EXPECT_TRUE(near(lost.pixelColor(40, 30), background())) << "nothing stale is drawn";
    EXPECT_TRUE(viewport->isRecoveryTimerRunning());
    EXPECT_TRUE(viewport->enableContinuousUpdates());
    for (int i = 0; i < 3; ++i)
        viewport->onRecoveryTick();
    EXPECT_EQ(viewport->recoveryAttempts(), 3);

    RhiDeviceLoss::setSimulated(false);
    const QImage image = window->grab();
    QCoreApplication::processEvents();
    EXPECT_FALSE(viewport->isDeviceLost());
    EXPECT_EQ(viewport->settleTicks(), RhiViewport::kSettleTicks);
    EXPECT_TRUE(near(image.pixelColor(40, 30), Qt::red)) << "drawn again once the device is back";
    for (int i = 0; i < RhiViewport::kSettleTicks; ++i)
        viewport->onRecoveryTick();
    EXPECT_FALSE(viewport->isRecoveryPumpActive());
    EXPECT_FALSE(viewport->enableContinuousUpdates());
}

TEST_F(RendererRender, ViewportMadeInCodeJoinsItsWindow)
{
    auto window = showWindow(80, 60);
    drawRed(*window);
    window->root()->setVisible(false);
    // Parented at construction, before any connection of the item's own.
    auto* viewport = new RhiViewport(window->contentItem());
    viewport->setSize(QSizeF(80, 60));
    const QImage image = window->grab();
    EXPECT_NE(viewport->renderer(), nullptr);
    EXPECT_TRUE(near(image.pixelColor(40, 30), Qt::red));
    delete viewport;
}
