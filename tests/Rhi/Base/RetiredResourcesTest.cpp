// Graphics resources whose drawables go away on the main thread reach the window's render thread,
// which deletes them before its next synchronisation: the frame in flight may still use them.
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

// A resource of no QRhi that notes the thread it is deleted on.
class NotedResource : public QRhiResource {
public:
    explicit NotedResource(std::atomic<QThread*>& deletedOn)
        : QRhiResource(nullptr)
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

    RhiLocalRenderLock lock;
    std::unique_ptr<RhiTestWindow> window;
    std::atomic<QThread*> renderThread { nullptr };
    std::atomic<QThread*> deletedOn { nullptr };
    std::atomic<int> syncs { 0 };
    // Built and drawn by the render thread while the main thread waits in the synchronisation.
    std::unique_ptr<LineSinkRhi> sink;
};

TEST_F(RetiredResources, OutsideAScopeAResourceIsDeletedAtOnce)
{
    QRhiResource* made = new NotedResource(deletedOn);
    RhiResources::release(made);
    EXPECT_EQ(made, nullptr);
    EXPECT_EQ(deletedOn.load(), QThread::currentThread());
}

TEST_F(RetiredResources, InAScopeTheRenderThreadDeletesThemBeforeItsNextSynchronisation)
{
    ASSERT_NE(renderThread.load(), nullptr);
    {
        const RhiRetiredResources retired(window.get());
        QRhiResource* released = new NotedResource(deletedOn);
        RhiResources::release(released);
        EXPECT_EQ(released, nullptr);
    }
    EXPECT_EQ(deletedOn.load(), nullptr) << "the frame in flight may still use it";
    // The main thread waits while the render thread synchronises: a counted synchronisation
    // has run the deletion before it.
    ASSERT_TRUE(renderFrames(1));
    EXPECT_EQ(deletedOn.load(), renderThread.load());
}

TEST_F(RetiredResources, WithoutAWindowTheyAreDeletedWhenTheScopeEnds)
{
    {
        const RhiRetiredResources retired(nullptr);
        QRhiResource* made = new NotedResource(deletedOn);
        RhiResources::release(made);
        EXPECT_EQ(deletedOn.load(), nullptr);
    }
    EXPECT_EQ(deletedOn.load(), QThread::currentThread());
}

TEST_F(RetiredResources, AWindowThatGoesFirstStillDeletesThem)
{
    {
        const RhiRetiredResources retired(window.get());
        QRhiResource* made = new NotedResource(deletedOn);
        RhiResources::release(made);
    }
    window.reset();
    EXPECT_NE(deletedOn.load(), nullptr);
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
        const RhiRetiredResources retired(window.get());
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
