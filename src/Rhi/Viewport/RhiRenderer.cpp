/*
 * Carries one frame through three steps: synchronize() rebuilds the draw list, beforeRendering()
 * uploads each drawable, and beforeRenderPassRecording() records them inside the pass. The scene
 * generation read at the end of the first step is compared again in the other two, each time under
 * the update mutex, so a list that has gone stale is not touched. m_uploaded links the last two
 * steps: without a completed upload nothing is recorded. Viewport switches are drawables too,
 * stored in m_viewportChanges and pointed to from the draw list.
 */
#include "Rhi/Viewport/RhiRenderer.h"

#include "Rhi/Base/RhiIncludes.h"
#include "Rhi/Base/RhiPassState.h"
#include "Rhi/Base/RhiWindowAccess.h"
#include "Rhi/Base/RhiRenderContext.h"
#include "Rhi/Base/RhiRenderLock.h"
#include "Rhi/Base/RhiRetiredResources.h"
#include "Core/Log/Logger.h"
#include "Rhi/Shaders/RhiGraphicsFailure.h"
#include "Rhi/Shaders/SystemInfo.h"
#include "Rhi/Viewport/RhiRenderClient.h"
#include "Rhi/Window/RhiNativeBridge.h"
#include "Rhi/Viewport/RhiViewport.h"

#include <QQuickWindow>

#include <atomic>

namespace {
// Process-wide, so several renderers together write the reports and the overflow error once.
std::atomic<bool> g_reportsWritten { false };
std::atomic<bool> g_viewportOverflowLogged { false };
}

RhiRenderClient::~RhiRenderClient() = default;

RhiRenderer::RhiRenderer(RhiViewport* item)
    : m_item(item)
{
    // The draw list holds pointers to these elements. Reserving the full limit means emplace_back
    // never reallocates and leaves those pointers dangling.
    m_viewportChanges.reserve(kMaxViewportChanges);
}

RhiRenderer::~RhiRenderer() = default;

void RhiRenderer::setWindow(QQuickWindow* window)
{
    if (window == m_window)
        return;
    m_window = window;
    // The signal is looked up by name because the window's class need not have it. The unique
    // connection prevents a second one when the renderer returns to an earlier window.
    if (window && m_item && window->metaObject()->indexOfSignal("continuousUpdateChanged(bool)") >= 0)
        QObject::connect(window, SIGNAL(continuousUpdateChanged(bool)), m_item.data(),
            SLOT(setEnableContinuousUpdates(bool)), Qt::UniqueConnection);
}

void RhiRenderer::synchronize()
{
    if (RhiGraphicsFailure::isFailed() || !m_window)
        return;
    QRhi* rhi = windowRhi(m_window);
    QRhiSwapChain* swapChain = windowSwapChain(m_window);
    if (!rhi || !swapChain)
        return;
    // What other threads released is used by no frame any more: the last one has ended.
    RhiRetiredResources::deleteRetired(rhi);

    RhiRenderContext ctx;
    ctx.renderer = this;
    ctx.rhi = rhi;
    ctx.renderTarget = windowRenderTarget(m_window);
    // The fill collects its updates in this batch, which is submitted at the end of this method,
    // outside any render pass.
    ctx.resourceUpdates = rhi->nextResourceUpdateBatch();

    if (!m_firstSyncDone) {
        m_firstSyncDone = true;
        if (!g_reportsWritten.exchange(true)) {
            SystemInfo::logRhiInfo(rhi);
            logFramebufferAndSwapchainInfo(m_window);
            if (RhiNativeBridge* bridge = RhiNativeBridge::installed())
                bridge->logMetalLayerProperties(m_window);
        }
    }

    m_drawList.clear();
    m_viewportChanges.clear();
    m_droppingViewport = false;
    m_uploaded = false;

    // A window that does not implement the interface simply gets an empty list.
    if (auto* client = dynamic_cast<RhiRenderClient*>(m_window))
        client->synchronizeRenderThread(ctx);

    // Read after the fill: a later change on the main thread marks the list stale.
    m_sceneGeneration = RhiRenderLock::instance().updateGeneration();
    windowCommandBuffer(m_window)->resourceUpdate(ctx.resourceUpdates);
}

void RhiRenderer::beforeRendering()
{
    if (!m_firstSyncDone)
        return;
    QRhi* rhi = m_window ? windowRhi(m_window) : nullptr;
    if (!rhi) {
        qWarning("QQuickWindow is not using QRhi for rendering");
        return;
    }
    QRhiSwapChain* swapChain = windowSwapChain(m_window);
    if (!swapChain) {
        qWarning("No QRhiSwapChain?");
        return;
    }
    // Cleared before the checks below, so each early return leaves the recording step with nothing
    // to do.
    m_uploaded = false;
    RhiRenderLock& lock = RhiRenderLock::instance();
    if (lock.isRenderSuspended())
        return;
    if (!lock.updateMutex().tryLock()) {
        ++m_busySkips;
        requestFrame();
        return;
    }
    // Example: the sync read generation 41 and the main thread has since made it 42. The drawables
    // may have changed or gone, so none is touched and m_uploaded stays false.
    if (lock.updateGeneration() == m_sceneGeneration) {
        QRhiResourceUpdateBatch* batch = rhi->nextResourceUpdateBatch();
        for (RhiDrawable* drawable : m_drawList)
            drawable->upload(batch);
        windowCommandBuffer(m_window)->resourceUpdate(batch);
        m_uploaded = true;
    }
    lock.updateMutex().unlock();
}

void RhiRenderer::beforeRenderPassRecording(QRhiCommandBuffer* cb, const QSize& outputSize)
{
    RhiRenderLock& lock = RhiRenderLock::instance();
    if (!m_uploaded || lock.isRenderSuspended())
        return;
    // One upload serves one recording.
    m_uploaded = false;
    if (!lock.updateMutex().tryLock()) {
        ++m_busySkips;
        requestFrame();
        return;
    }
    // The mutex was free between upload and recording, so the generation may have moved on and is
    // checked again.
    if (lock.updateGeneration() == m_sceneGeneration) {
        // Until the first switch the drawables cover the whole target.
        RhiPassState::setViewport(QRhiViewport(0, 0, float(outputSize.width()), float(outputSize.height())));
        for (RhiDrawable* drawable : m_drawList)
            drawable->render(cb);
        // Keeps the last rectangle of this list from outliving it in the shared pass state.
        RhiPassState::clearViewport();
        ++m_recordedFrames;
    }
    lock.updateMutex().unlock();
}

void RhiRenderer::dropFrame()
{
    // With an empty list and no upload noted, the later steps of this frame have nothing to draw.
    m_drawList.clear();
    m_viewportChanges.clear();
    m_uploaded = false;
    m_droppingViewport = false;
}

void RhiRenderer::enqueueViewportChange(const QRectF& rect)
{
    // Switches 1 to 80 are stored and the 81st is refused. The drawables after it are refused as
    // well, since they would otherwise be drawn into the 80th rectangle.
    if (int(m_viewportChanges.size()) < kMaxViewportChanges) {
        m_viewportChanges.emplace_back(rect);
        m_drawList.push_back(&m_viewportChanges.back());
        m_droppingViewport = false;
        return;
    }
    m_droppingViewport = true;
    if (!g_viewportOverflowLogged.exchange(true))
        logErrorText("RhiRenderer::enqueueViewportChange viewport count exceeded!");
}

bool RhiRenderer::appendDrawable(RhiDrawable* drawable)
{
    if (m_droppingViewport)
        return false;
    m_drawList.push_back(drawable);
    return true;
}

void RhiRenderer::requestFrame()
{
    // The queued call leaves the update to the window's own thread, so the render thread does not
    // wait for it.
    if (m_window)
        QMetaObject::invokeMethod(m_window, "update", Qt::QueuedConnection);
}
