// The drawable life cycle on a Null-backend QRhi: build, enqueue, rollback
// on device loss, release through the QRhi's cleanup.
#include "Rhi/Base/RhiCleanupHook.h"
#include "Rhi/Base/RhiCleanupRegistry.h"
#include "Rhi/Base/RhiDeviceLoss.h"
#include "Rhi/Base/RhiGraphicsGeneration.h"
#include "Rhi/Shaders/RhiGraphicsFailure.h"
#include "Rhi/Sinks/LineSinkRhi.h"
#include "Rhi/Viewport/RhiRenderer.h"
#include "Support/NullRhi.h"

#include <gtest/gtest.h>

using RhiTest::NullRhi;

namespace {
// Counts releases of a real sink.
class CountingSink : public LineSinkRhi {
public:
    CountingSink()
        : LineSinkRhi(1)
    {
    }
    // Counts the call and then passes it on, so the sink's real resources are still freed while
    // tests can tell one release from none or two.
    void releaseGraphicsResources() override
    {
        ++releases;
        LineSinkRhi::releaseGraphicsResources();
    }
    int releases = 0;
};

// Fails to build, as a sink with a broken shader does.
class FailingSink : public LineSinkRhi {
public:
    FailingSink()
        : LineSinkRhi(0)
    {
    }
    // Fails while the device is working, which separates a build error from a lost device.
    bool initialize(QRhi*, QRhiRenderTarget*) override { return false; }
};
}

TEST(DrawableItem, EnqueuesOncePerFrameAndOnlyWithContent)
{
    NullRhi null;
    RhiRenderer renderer(nullptr);
    CountingSink sink;
    RhiRenderContext ctx = null.context();
    ctx.renderer = &renderer;
    ASSERT_TRUE(sink.initializeAndUpload(ctx));
    sink.onResize(64, 32, 1.0);

    sink.enqueue(renderer);
    EXPECT_TRUE(renderer.drawList().empty()) << "no content";
    sink.addPixelRect(0, 0, 4, 4, 0xFFFFFFFFu);
    sink.enqueue(renderer);
    // The second call in the same frame adds nothing: the list stays at one entry.
    sink.enqueue(renderer);
    EXPECT_EQ(renderer.drawList().size(), 1u);
    sink.clear();
    sink.addPixelRect(0, 0, 4, 4, 0xFFFFFFFFu);
    sink.enqueue(renderer);
    // The renderer's list was not emptied in between, so the entry from before the clear is still
    // counted: 1 + 1 = 2.
    EXPECT_EQ(renderer.drawList().size(), 2u) << "after clear it is listed again";
    // The update batch was never submitted with a frame, so it is handed back to the QRhi's pool
    // by hand.
    ctx.resourceUpdates->release();
}

TEST(DrawableItem, DeviceLostDuringInitializeRollsBackWithoutTeardown)
{
    NullRhi null;
    CountingSink sink;
    RhiRenderContext ctx = null.context();
    const uint64_t generation = RhiGraphicsGeneration::current();
    RhiDeviceLoss::setSimulated(true);
    EXPECT_FALSE(sink.initializeAndUpload(ctx));
    // The simulated loss is a global switch, so it is turned off before the checks and does not
    // reach later tests.
    RhiDeviceLoss::setSimulated(false);
    EXPECT_FALSE(sink.isInitialized());
    EXPECT_EQ(sink.graphicsRhi(), nullptr);
    EXPECT_EQ(sink.releases, 1);
    // The rollback did call release once, but the sink had never been fully built, so the
    // generation stays put, unlike when built drawables are released.
    EXPECT_EQ(RhiGraphicsGeneration::current(), generation);
    EXPECT_FALSE(RhiGraphicsFailure::isFailed()) << "a lost device is no failure";
    ctx.resourceUpdates->release();
}

TEST(DrawableItem, DestroyedQRhiReleasesEachBuiltDrawableOnce)
{
    NullRhi null;
    CountingSink a;
    CountingSink b;
    RhiRenderContext ctx = null.context();
    ASSERT_TRUE(a.initializeAndUpload(ctx));
    ASSERT_TRUE(b.initializeAndUpload(ctx));
    ctx.resourceUpdates->release();
    const uint64_t generation = RhiGraphicsGeneration::current();
    // Destroying the QRhi runs the cleanup callbacks, which release both sinks while the sink
    // objects themselves live on.
    null.destroy();
    EXPECT_EQ(a.releases, 1);
    EXPECT_EQ(b.releases, 1);
    EXPECT_FALSE(a.isInitialized());
    EXPECT_EQ(a.graphicsRhi(), nullptr);
    // Two built sinks are released, so the counter rises by at least 2.
    EXPECT_GE(RhiGraphicsGeneration::current(), generation + 2) << "each release of a built drawable bumps it";
}

TEST(DrawableItem, DestroyedDrawableLeavesNoCallback)
{
    NullRhi null;
    QRhi* rhi = null.rhi();
    {
        // The inner scope ends the sink's life while the QRhi still exists, so its destructor has
        // to take the registration back.
        CountingSink sink;
        RhiRenderContext ctx = null.context();
        ASSERT_TRUE(sink.initializeAndUpload(ctx));
        ctx.resourceUpdates->release();
        EXPECT_EQ(RhiCleanupRegistry::count(rhi), 1);
    }
    EXPECT_EQ(RhiCleanupRegistry::count(rhi), 0);
    null.destroy(); // must not call into the destroyed sink
}

TEST(CleanupHook, OneCallbackPerQRhiAndMovesBetweenThem)
{
    NullRhi first;
    NullRhi second;
    RhiCleanupHook hook;
    int calls = 0;
    // The callbacks add 1, 100 and 10, so the total tells which of them ran.
    hook.attach(first.rhi(), [&] { ++calls; });
    hook.attach(first.rhi(), [&] { calls += 100; });
    EXPECT_EQ(RhiCleanupRegistry::count(first.rhi()), 1);
    // Attaching to another QRhi withdraws the registration from the first, so destroying the first
    // leaves the total at 0.
    hook.attach(second.rhi(), [&] { calls += 10; });
    EXPECT_EQ(RhiCleanupRegistry::count(first.rhi()), 0);
    EXPECT_EQ(RhiCleanupRegistry::count(second.rhi()), 1);
    first.destroy();
    EXPECT_EQ(calls, 0);
    second.destroy();
    // Exactly 10 means that only the callback given with the move ran, and ran once.
    EXPECT_EQ(calls, 10);
    EXPECT_EQ(hook.rhi(), nullptr);
}

TEST(DrawableItem, FailedInitializeSetsTheGraphicsFailureFlag)
{
    NullRhi null;
    FailingSink sink;
    RhiRenderContext ctx = null.context();
    EXPECT_FALSE(sink.initializeAndUpload(ctx));
    EXPECT_FALSE(sink.isInitialized());
    // The same false result as after a device loss, but here the flag is raised because the device
    // was there and the build itself failed.
    EXPECT_TRUE(RhiGraphicsFailure::isFailed());
    ctx.resourceUpdates->release();
}
