/*
 * Ties a RhiRenderer to the frames of its window and keeps frames coming while a lost graphics
 * device may return. handleWindowChanged connects the frame signals; sync() then creates the
 * renderer on the render thread if there is none and runs it. sync() and cleanup() note a loss in
 * the atomic m_deviceLost and post the reaction to the item's thread, where one timer serves both
 * recovery and settling. cleanup() and releaseResources() both give the renderer up and clear
 * m_renderer, so a later sync() builds a new one.
 */
#include "Rhi/Viewport/RhiViewport.h"

#include "Rhi/Base/RhiDeviceLoss.h"
#include "Rhi/Base/RhiGraphicsGeneration.h"
#include "Rhi/Base/RhiIncludes.h"
#include "Rhi/Base/RhiWindowAccess.h"
#include "Settings/Colors/ColorTable.h"
#include "Rhi/Shaders/RhiDiagnostics.h"
#include "Rhi/Viewport/CleanupJob.h"
#include "Rhi/Viewport/RhiRenderer.h"

#include <QGuiApplication>
#include <QQuickWindow>

#include <algorithm>
#include <mutex>
#include <vector>

namespace {
std::mutex g_viewportsMutex;
std::vector<RhiViewport*> g_viewports;
}

RhiViewport::RhiViewport(QQuickItem* parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents, false);
    // Window changes arrive through itemChange: a connection to windowChanged
    // would also fire from ~QQuickItem, on a half-destroyed item.
    if (window())
        handleWindowChanged(window());
    m_recoveryTimer.setTimerType(Qt::CoarseTimer);
    m_recoveryTimer.setInterval(kRecoveryIntervalMs);
    connect(&m_recoveryTimer, &QTimer::timeout, this, &RhiViewport::onRecoveryTick);
    connect(qGuiApp, &QGuiApplication::screenAdded, this, &RhiViewport::startDisplayChangeProbe);
    connect(qGuiApp, &QGuiApplication::screenRemoved, this, &RhiViewport::startDisplayChangeProbe);
    std::lock_guard lock(g_viewportsMutex);
    g_viewports.push_back(this);
}

RhiViewport::~RhiViewport()
{
    // The window no longer reaches releaseResources of a destroyed item; its
    // renderer would stay connected to the window's frames.
    releaseResources();
    std::lock_guard lock(g_viewportsMutex);
    g_viewports.erase(std::remove(g_viewports.begin(), g_viewports.end(), this), g_viewports.end());
}

void RhiViewport::probeAllViewports()
{
    std::vector<RhiViewport*> viewports;
    {
        std::lock_guard lock(g_viewportsMutex);
        // Probing works on a copy because it emits signals: a handler that creates or destroys a
        // viewport would otherwise lock this non-recursive mutex again.
        viewports = g_viewports;
    }
    for (RhiViewport* viewport : viewports)
        viewport->startDisplayChangeProbe();
}

void RhiViewport::componentComplete()
{
    QQuickItem::componentComplete();
    if (window())
        handleWindowChanged(window());
}

void RhiViewport::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemSceneChange)
        handleWindowChanged(value.window);
}

// Reached from the constructor, componentComplete and itemChange, possibly several times for one
// window. m_connectedWindow keeps the signals from being connected twice, which would run sync()
// twice in a frame.
void RhiViewport::handleWindowChanged(QQuickWindow* w)
{
    if (!w || w == m_connectedWindow)
        return;
    m_connectedWindow = w;
    // These signals are emitted on the render thread, and the direct connection makes the work
    // happen there, at that moment. The screen signal below uses the default connection and so
    // runs on the item's own thread.
    connect(w, &QQuickWindow::beforeSynchronizing, this, &RhiViewport::sync, Qt::DirectConnection);
    connect(w, &QQuickWindow::sceneGraphInvalidated, this, &RhiViewport::cleanup, Qt::DirectConnection);
    connect(w, &QWindow::screenChanged, this, &RhiViewport::startDisplayChangeProbe);
    w->setColor(ColorTable::getQColor(ColorTable::ScaleBackground));
}

bool RhiViewport::deviceLostNow() const
{
    QQuickWindow* w = window();
    QRhi* rhi = w ? windowRhi(w) : nullptr;
    // A window without a QRhi counts as lost too, so callers may use the QRhi only when this
    // returns false.
    return !rhi || RhiDeviceLoss::isLost(rhi);
}

void RhiViewport::sync()
{
    if (deviceLostNow()) {
        logRhiAfterTeardown(QStringLiteral("RhiViewport::sync - device removed, skipping sync (nothing rebuilt)"));
        if (m_renderer)
            m_renderer->dropFrame();
        // The exchange returns the old state, so only the first failing frame of a loss posts the
        // pump. Later ones would otherwise reset its attempt count over and over.
        if (!m_deviceLost.exchange(true))
            QMetaObject::invokeMethod(this, &RhiViewport::startRecoveryPump, Qt::QueuedConnection);
        return;
    }
    // Likewise posted once, by the first good frame. It is queued after the start of the pump, so
    // the two reactions run in order.
    if (m_deviceLost.exchange(false))
        QMetaObject::invokeMethod(this, &RhiViewport::onDeviceRestored, Qt::QueuedConnection);

    QQuickWindow* w = window();
    if (!m_renderer) {
        RhiRenderer* renderer = new RhiRenderer(this);
        m_renderer = renderer;
        // The renderer is the context of both connections, so deleting it also disconnects it from
        // the window's frames.
        connect(w, &QQuickWindow::beforeRendering, renderer, &RhiRenderer::beforeRendering, Qt::DirectConnection);
        connect(
            w, &QQuickWindow::beforeRenderPassRecording, renderer,
            [renderer, w] {
                QRhiCommandBuffer* cb = windowCommandBuffer(w);
                QRhiRenderTarget* target = windowRenderTarget(w);
                if (cb && target)
                    renderer->beforeRenderPassRecording(cb, target->pixelSize());
            },
            Qt::DirectConnection);
    }
    m_renderer->setWindow(w);
    m_renderer->synchronize();
}

void RhiViewport::cleanup()
{
    bumpGraphicsGeneration();
    // Read before the renderer goes, as it decides between a plain shutdown and a recovery.
    const bool lost = deviceLostNow();
    logRhiAfterTeardown(QStringLiteral("RhiViewport::cleanup - scene graph invalidated (%1), deleting renderer")
                            .arg(lost ? QStringLiteral("device lost") : QStringLiteral("shutdown")));
    delete m_renderer;
    m_renderer = nullptr;
    if (lost) {
        // Marks the loss as already handled, so a failing sync() does not start the pump again,
        // while the next good one reports the device as restored.
        m_deviceLost.store(true);
        QMetaObject::invokeMethod(this, &RhiViewport::startRecoveryPump, Qt::QueuedConnection);
    }
}

void RhiViewport::releaseResources()
{
    if (!m_renderer)
        return;
    // With a window, the renderer may be in use on the render thread, so a job deletes it there.
    // The job owns it from here on, and m_renderer is cleared below.
    if (window())
        window()->scheduleRenderJob(new CleanupJob(m_renderer), QQuickWindow::BeforeSynchronizingStage);
    else
        delete m_renderer;
    m_renderer = nullptr;
}

void RhiViewport::emitContinuousChanged()
{
    emit enableContinuousUpdatesChanged();
    if (window())
        window()->update();
}

void RhiViewport::setEnableContinuousUpdates(bool on)
{
    if (m_continuousRequested == on)
        return;
    // The effective state is compared, not the request: switching the request while the recovery
    // pump is active may change nothing for listeners.
    const bool before = enableContinuousUpdates();
    m_continuousRequested = on;
    if (enableContinuousUpdates() != before)
        emitContinuousChanged();
}

void RhiViewport::setRecoveryPumpActive(bool on)
{
    if (m_recoveryPumpActive == on)
        return;
    m_recoveryPumpActive = on;
    // If continuous updates were requested anyway, the pump does not change the effective state
    // and there is nothing to announce.
    if (!m_continuousRequested)
        emitContinuousChanged();
}

void RhiViewport::setFrameCount(int count)
{
    if (m_frameCount == count)
        return;
    m_frameCount = count;
    emit frameCountChanged();
    if (window())
        window()->update();
}

void RhiViewport::startRecoveryPump()
{
    // A timer already running for a display probe is kept and simply serves the recovery from now
    // on.
    m_recoveryAttempts = 0;
    if (!m_recoveryTimer.isActive())
        m_recoveryTimer.start();
    logRhiAfterTeardown(
        QStringLiteral("device-loss recovery pump started (continuous updates on, giving up after %1 x %2 ms)")
            .arg(kMaxRecoveryAttempts)
            .arg(kRecoveryIntervalMs));
    // Only sync() notices that the device is back, and it runs only when frames are drawn.
    setRecoveryPumpActive(true);
}

void RhiViewport::onDeviceRestored()
{
    m_settleTicks = kSettleTicks;
    // The timer may have stopped because the pump gave up before the device came back.
    if (!m_recoveryTimer.isActive())
        m_recoveryTimer.start();
    setRecoveryPumpActive(true);
    logRhiAfterTeardown(QStringLiteral("device-loss recovery: sync completed after %1 attempts - device is back, "
                                       "settling for %2 more ticks")
                            .arg(m_recoveryAttempts)
                            .arg(kSettleTicks));
}

void RhiViewport::onRecoveryTick()
{
    if (!m_deviceLost.load()) {
        // Counts down the settling time. Starting from 3, the ticks see 3, 2 and 1, and the third
        // one stops the pump; a count already below 1 stops it at once.
        if (m_settleTicks < 1) {
            stopRecoveryPump();
        } else if (m_settleTicks-- == 1) {
            stopRecoveryPump();
        }
        return;
    }
    // The old count is compared: with a limit of 3, ticks seeing 0, 1 and 2 go on waiting and the
    // fourth gives up. m_deviceLost stays set, so a later good sync() still leads to
    // onDeviceRestored.
    if (m_recoveryAttempts++ >= kMaxRecoveryAttempts) {
        m_recoveryTimer.stop();
        m_settleTicks = 0;
        setRecoveryPumpActive(false);
        logRhiAfterTeardown(
            QStringLiteral("device-loss recovery pump giving up after %1 attempts - no usable graphics device")
                .arg(kMaxRecoveryAttempts));
    }
}

void RhiViewport::stopRecoveryPump()
{
    // The active timer marks a running pump, so a repeated stop neither logs nor signals.
    if (!m_recoveryTimer.isActive())
        return;
    m_recoveryTimer.stop();
    m_settleTicks = 0;
    setRecoveryPumpActive(false);
    logRhiAfterTeardown(QStringLiteral("device-loss recovery pump finished - continuous updates released"));
}

void RhiViewport::startDisplayChangeProbe()
{
    // During a loss the recovery pump is in charge, and the probe leaves its timer and counts
    // alone.
    if (m_deviceLost.load())
        return;
    // Each new display event restarts the full settling time, so a screen removed and added in
    // quick succession gives one longer probe with one log entry.
    m_settleTicks = kSettleTicks;
    if (!m_recoveryTimer.isActive()) {
        m_recoveryTimer.start();
        if (isRhiDebugLogEnabled())
            logRhi(QStringLiteral("display change probe - continuous updates for %1 x %2 ms to detect a device "
                                  "transition")
                       .arg(kSettleTicks)
                       .arg(kRecoveryIntervalMs));
    }
    setRecoveryPumpActive(true);
}
