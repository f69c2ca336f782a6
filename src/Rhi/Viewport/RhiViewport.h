#pragma once

// The QML item ("RhiViewport" in the module "RhiViewport" 1.0) that puts the
// window's RHI drawing beneath the QML scene. It creates an RhiRenderer on
// the render thread, drives it from the window's synchronisation, and runs a
// recovery pump of continuous updates while the graphics device is lost.
//
// Threads: properties, the timer and the pump belong to the main thread;
// sync and cleanup run on the render thread (the main thread is blocked
// during sync) and reach the pump only through queued calls. deviceLost is
// atomic.

#include <QPointer>
#include <QQuickItem>
#include <QTimer>

#include <atomic>

class QQuickWindow;
class RhiRenderer;

class RhiViewport : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(bool enableContinuousUpdates READ enableContinuousUpdates WRITE setEnableContinuousUpdates NOTIFY
            enableContinuousUpdatesChanged)
    Q_PROPERTY(int frameCount READ frameCount WRITE setFrameCount NOTIFY frameCountChanged)

public:
    static constexpr int kRecoveryIntervalMs = 250;
    static constexpr int kMaxRecoveryAttempts = 120;
    static constexpr int kSettleTicks = 12;

    explicit RhiViewport(QQuickItem* parent = nullptr);
    ~RhiViewport() override;

    bool enableContinuousUpdates() const { return m_continuousRequested || m_recoveryPumpActive; }
    int frameCount() const { return m_frameCount; }
    bool isRecoveryPumpActive() const { return m_recoveryPumpActive; }
    bool isDeviceLost() const { return m_deviceLost.load(); }
    bool isRecoveryTimerRunning() const { return m_recoveryTimer.isActive(); }
    int recoveryAttempts() const { return m_recoveryAttempts; }
    int settleTicks() const { return m_settleTicks; }
    // The renderer, for the render thread and tests; null until the first sync.
    RhiRenderer* renderer() const { return m_renderer; }

    void releaseResources() override;

    // Starts a display-change probe on every live viewport.
    static void probeAllViewports();

public slots:
    void setEnableContinuousUpdates(bool on);
    void setRecoveryPumpActive(bool on);
    void setFrameCount(int count);
    void sync();
    void cleanup();
    void startRecoveryPump();
    void onDeviceRestored();
    void stopRecoveryPump();
    void startDisplayChangeProbe();
    void onRecoveryTick();

signals:
    void enableContinuousUpdatesChanged();
    void frameCountChanged();

protected:
    void componentComplete() override;
    // Follows the item's window (a window set before construction is taken
    // by the constructor).
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private slots:
    void handleWindowChanged(QQuickWindow* window);

private:
    void emitContinuousChanged();
    bool deviceLostNow() const;

    bool m_continuousRequested = false;
    bool m_recoveryPumpActive = false;
    int m_frameCount = 0;
    RhiRenderer* m_renderer = nullptr;
    std::atomic<bool> m_deviceLost { false };
    QTimer m_recoveryTimer;
    int m_recoveryAttempts = 0;
    int m_settleTicks = 0;
    QPointer<QQuickWindow> m_connectedWindow;
};
