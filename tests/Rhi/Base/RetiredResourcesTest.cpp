// Graphics resources released on another thread than their QRhi's wait for its render thread,
// which deletes them before its next synchronisation: the frame in flight may still use them, and
// a QRhi's tables are changed only on its own thread.
#include "Rhi/Base/RhiIncludes.h"
#include "Rhi/Base/RhiRenderLock.h"
#include "Rhi/Base/RhiRetiredResources.h"
#include "Rhi/Sinks/LineSinkRhi.h"
#include "Rhi/Sinks/RhiResources.h"
#include "Rhi/Viewport/RhiRenderer.h"
#include "Support/PrepareSink.h"
#include "Support/RhiTestWindow.h"

#include <QMutexLocker>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

using namespace RhiTest;

namespace {

// A resource that notes the thread it is deleted on; it belongs to the QRhi of the resource it is
// made beside, or to none, and touches nothing of it.
class NotedResource : public QRhiResource {
public:
    NotedResource(const QRhiResource* beside, std::atomic<QThread*>& deletedOn)
        : QRhiResource(beside ? beside->*(&NotedResource::m_rhi) : nullptr)
        , m_deletedOn(deletedOn)
    {
    }
    ~NotedResource() override { m_deletedOn.store(QThread::currentThread()); }
    Type resourceType() const override { return Buffer; }
    void destroy() override { }

private:
    std::atomic<QThread*>& m_deletedOn;
};

class RetiredResources : public ::testing::Test {
protected:
    static void SetUpTestSuite() { qputenv("QSG_RENDER_LOOP", "threaded"); }

    void SetUp() override
    {
        RhiRenderLock::install(&lock);
        window = showWindow(96, 64);
        ASSERT_TRUE(waitUntilExposed(*window));
        window->onSync = [this](RhiRenderContext& ctx) {
            renderThread.store(QThread::currentThread());
            rhi.store(ctx.rhi);
            if (makeNoted.exchange(false)) {
                QRhiBuffer* beside = ctx.rhi->newBuffer(QRhiBuffer::Dynamic, QRhiBuffer::UniformBuffer, 64);
                noted.store(new NotedResource(beside, deletedOn));
                delete beside;
            }
            if (releaseOnRenderThread.exchange(false)) {
                QRhiResource* resource = noted.exchange(nullptr);
                RhiResources::release(resource);
                deletedInSync.store(deletedOn.load() == QThread::currentThread());
            }
            if (sink && prepare(*sink, ctx)) {
                sink->addPixelRect(0, 0, 95, 63, 0xFFFF0000u);
                sink->ensureBuffers();
                sink->enqueue(*ctx.renderer);
            }
            syncs.fetch_add(1);
        };
        ASSERT_TRUE(renderFrames(1));
    }

    void TearDown() override
    {
        window.reset();
        RhiRenderLock::install(nullptr);
    }

    // Asks for frames until count more synchronisations have run.
    bool renderFrames(int count)
    {
        const int target = syncs.load() + count;
        return QTest::qWaitFor(
            [&] {
                window->update();
                return syncs.load() >= target;
            },
            20000);
    }

    // A resource of the window's QRhi, made on its render thread.
    QRhiResource* madeOnTheRenderThread()
    {
        makeNoted.store(true);
        return renderFrames(1) ? noted.load() : nullptr;
    }

    RhiLocalRenderLock lock;
    std::unique_ptr<RhiTestWindow> window;
    std::atomic<QThread*> renderThread { nullptr };
    std::atomic<QRhi*> rhi { nullptr };
    std::atomic<bool> makeNoted { false };
    std::atomic<bool> releaseOnRenderThread { false };
    std::atomic<bool> deletedInSync { false };
    std::atomic<QRhiResource*> noted { nullptr };
    std::atomic<QThread*> deletedOn { nullptr };
    std::atomic<int> syncs { 0 };
    // Built and drawn by the render thread while the main thread waits in the synchronisation.
    std::unique_ptr<LineSinkRhi> sink;
};

TEST_F(RetiredResources, AResourceOfNoQRhiIsDeletedAtOnce)
{
    QRhiResource* made = new NotedResource(nullptr, deletedOn);
    RhiResources::release(made);
    EXPECT_EQ(made, nullptr);
    EXPECT_EQ(deletedOn.load(), QThread::currentThread());
}

TEST_F(RetiredResources, OnItsRenderThreadAResourceIsDeletedAtOnce)
{
    ASSERT_NE(madeOnTheRenderThread(), nullptr);
    releaseOnRenderThread.store(true);
    ASSERT_TRUE(renderFrames(1));
    EXPECT_TRUE(deletedInSync.load());
    EXPECT_EQ(RhiRetiredResources::waitingCount(rhi.load()), 0);
}

TEST_F(RetiredResources, OnTheMainThreadTheRenderThreadDeletesItBeforeItsNextSynchronisation)
{
    QRhiResource* released = madeOnTheRenderThread();
    ASSERT_NE(released, nullptr);
    EXPECT_EQ(RhiRetiredResources::rhiOf(released), rhi.load());
    noted.store(nullptr);
    RhiResources::release(released);
    EXPECT_EQ(released, nullptr);
    EXPECT_EQ(deletedOn.load(), nullptr) << "the frame in flight may still use it";
    EXPECT_EQ(RhiRetiredResources::waitingCount(rhi.load()), 1);
    // The main thread waits while the render thread synchronises: a counted synchronisation
    // has run the deletion before it.
    ASSERT_TRUE(renderFrames(1));
    EXPECT_EQ(deletedOn.load(), renderThread.load());
    EXPECT_EQ(RhiRetiredResources::waitingCount(rhi.load()), 0);
}

TEST_F(RetiredResources, AQRhiThatGoesFirstStillDeletesThem)
{
    QRhiResource* released = madeOnTheRenderThread();
    ASSERT_NE(released, nullptr);
    noted.store(nullptr);
    window->onSync = nullptr;
    RhiResources::release(released);
    window.reset();
    EXPECT_NE(deletedOn.load(), nullptr);
    EXPECT_NE(deletedOn.load(), QThread::currentThread());
}

// A sink that the window draws, destroyed on the main thread as a closed document's views are:
// its buffers and pipeline go to the render thread, and the window draws on without it.
TEST_F(RetiredResources, ADrawnSinkDestroyedOnTheMainThreadLeavesTheWindowDrawing)
{
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        sink = std::make_unique<LineSinkRhi>(0);
        ASSERT_TRUE(renderFrames(2));
        ASSERT_TRUE(sink->isInitialized());
        if (round == 0) {
            const QImage drawn = window->grab();
            ASSERT_FALSE(drawn.isNull());
            EXPECT_TRUE(near(drawn.pixelColor(drawn.width() / 2, drawn.height() / 2), Qt::red))
                << "the sink draws";
        }
        {
            // As a document window's container does: the frame list goes stale first.
            QMutexLocker locker(&lock.updateMutex());
            lock.bumpGeneration();
        }
        sink.reset();
    }
    ASSERT_TRUE(renderFrames(2));
    const QImage frame = window->grab();
    ASSERT_FALSE(frame.isNull());
    saveGrab(frame, "retired-resources");
    EXPECT_TRUE(near(frame.pixelColor(frame.width() / 2, frame.height() / 2), background()))
        << "the destroyed sink is drawn no more";
}

} // namespace
