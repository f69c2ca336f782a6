#pragma once

// The graph window: a QQuickView on "qrc:///qml/main.qml" whose full-window
// RhiViewport draws the panes beneath the QML items. It holds the visible
// panes, the pane borders, the export and resize-border overlays and the
// trackpad gesture machine, and fills every frame's draw list.
//
// Threads: everything runs on the main thread except
// synchronizeRenderThread and what it calls (initialize, layoutPanes,
// rebuildPaneBorders, collectVisiblePanes, renderFloatingVideos,
// setOverlayViewportSize), which run on the render thread while the main
// thread is blocked in synchronisation; requestUpdateFromThread may be
// called from any thread.
// Ownership: the window owns its sinks, models and gesture machine; the
// pane manager and the panes are not owned.

#include "Rhi/Base/RhiCleanupHook.h"
#include "Rhi/Gestures/GestureWindow.h"
#include "Rhi/Gestures/RhiParentWindowStates.h"
#include "Rhi/Sinks/LineSinkRhi.h"
#include "Rhi/Viewport/RhiRenderClient.h"
#include "Rhi/Window/MdiParentWindow.h"
#include "Rhi/Window/OverlayDataModel.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QQuickView>
#include <QTimer>

#include <array>
#include <atomic>
#include <vector>

class MdiPaneManager;
class MultiRhiWindow;

class RhiMdiParentWindow : public QQuickView,
                           public MdiParentWindow,
                           public RhiRenderClient,
                           public GestureWindow {
    Q_OBJECT

public:
    RhiMdiParentWindow(MdiPaneManager* paneManager, QWindow* parent = nullptr);
    ~RhiMdiParentWindow() override;

    // The live graph window, or null.
    static RhiMdiParentWindow* instance();

    virtual void setOverlayViewportSize(int widthPx, int heightPx);
    void setRenderingEnabled(bool on) override;
    void requestUpdate() override;
    void setGeometry(const QRect& rect) override;
    virtual void customUIChanged();
    virtual void optionsChanged();

    void requestUpdateFromThread();
    void checkDevicePixelRatio();
    void clearVisiblePanes() { m_visiblePanes.clear(); }
    void restartRepaintTimer() { m_repaintTimer.start(); }
    void setPaneRect(int index, const QRect& rect);
    // A pane going away: the visible list is dropped and rebuilt next frame.
    void paneDestroyed(MultiRhiWindow* pane);

    // Frame synchronisation (render thread).
    void synchronizeRenderThread(RhiRenderContext& ctx) override;
    void initialize(RhiRenderContext& ctx);
    bool layoutPanes();
    void rebuildPaneBorders();
    void collectVisiblePanes();
    bool showInitErrorIfFailed();
    void renderFloatingVideos(RhiRenderContext& ctx);

    // Export area and resize band, in device pixels.
    void showExportArea(const QRect& rectPx);
    void hideExportArea();
    void clearExportArea();
    void showResizeBorder(const QRect& rectPx);
    void hideResizeBorder();
    QImage grabOpaqueImage();
    QImage grabExportArea();

    // Equal within twelve significant digits.
    static bool sameDevicePixelRatio(double stored, double current);
    // The window's size in device pixels (truncated).
    QSize pixelSize() const;
    bool isRenderingEnabled() const { return m_renderingEnabled; }
    bool continuousUpdates() const { return m_continuousUpdates.load(); }
    void enableContinuousUpdates(bool on);
    double storedDevicePixelRatio() const { return m_devicePixelRatio; }
    QRect exportArea() const { return m_exportArea; }
    QRect paneRect(int index) const { return m_paneRects[size_t(index)]; }
    const std::vector<MultiRhiWindow*>& visiblePanes() const { return m_visiblePanes; }
    OverlayDataModel* exportOverlay() const { return m_exportOverlay.data(); }
    OverlayDataModel* resizeBorderOverlay() const { return m_resizeBorderOverlay.data(); }
    const LineSinkRhi& borderLines() const { return m_borderLines; }
    RhiParentWindowStates::Machine& gestures() { return m_gestures; }
    // Frame flags, for diagnostics and tests.
    bool resizedFlag() const { return m_resized; }
    bool renderThreadInitFlag() const { return m_renderThreadInit; }
    bool handleAtlasFlag() const { return m_handleAtlas; }

    // GestureWindow
    void addPinchWheelDelta(int horizontal, int vertical) override;
    void addSimplePinchWheelDelta(int units) override;
    PinchWheelStats takePinchWheelStats() override;
    int pinchFlipAxisUnderCursor() override { return 0; }
    void showPinchHelp(bool, bool, bool, bool, bool) override { }
    void showSimplePinchHelp(bool) override { }
    void showSwipeHelp(GestureView*, int, bool) override { }
    void hideGestureHelp() override { }
    GestureView* scrollTargetAt(QPoint posPx) override;
    const Options::OptionAttributes& gestureOptions() override;
    uint64_t updateGeneration() override;
    bool optionKeyHeld() override;
    QObject* gestureTimerContext() override { return this; }

signals:
    void resized();
    void requestUpdateFromThreadSignal();
    void continuousUpdateChanged(bool enableContinuousUpdates);
    void frameSwappedQueued(qint64 timeStamp);

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void flushPinchWheel();
    void onFrameSwapped(qint64 timeStamp);

    bool m_hasInitializedGL = false;
    bool m_renderingEnabled = false;
    // Read on the render thread when a frame was swapped.
    std::atomic<bool> m_continuousUpdates { false };
    bool m_touchMonitorInstalled = false;
    RhiParentWindowStates::Machine m_gestures;
    int m_pendingHorizontal = 0;
    int m_pendingVertical = 0;
    int m_pendingSimple = 0;
    int m_mergedRequests = 0;
    bool m_flushPending = false;
    QElapsedTimer m_firstRequestTimer;
    PinchWheelStats m_pinchStats;
    MdiPaneManager* m_paneManager;
    bool m_resized = true;
    bool m_renderThreadInit = true;
    bool m_staticTexture = false;
    bool m_handleAtlas = true;
    bool m_bordersDirty = false;
    RhiCleanupHook m_cleanupHook;
    LineSinkRhi m_borderLines { 0 };
    QRect m_exportArea { 0, 0, 0, 0 };
    QPointer<OverlayDataModel> m_exportOverlay;
    QPointer<OverlayDataModel> m_resizeBorderOverlay;
    std::array<QRect, 2> m_paneRects { QRect(0, 0, 0, 0), QRect(0, 0, 0, 0) };
    std::vector<MultiRhiWindow*> m_visiblePanes;
    double m_devicePixelRatio = 1.0;
    QTimer m_repaintTimer;
};
