#pragma once

// The graph window: a QQuickView on "qrc:///qml/main.qml" whose full-window
// RhiViewport draws the panes beneath the QML items. It holds the visible
// panes, the pane borders, the export and resize-border overlays and the
// trackpad gesture machine, and fills every frame's draw list.
//
// Threads: everything runs on the main thread except
// synchronizeRenderThread and what it calls (initialize, layoutPanes,
// rebuildPaneBorders, collectVisiblePanes, renderFloatingVideos,
// setOverlayViewportSize, the record operations and the synchronize*
// overlay steps), which run on the render thread while the main thread is
// blocked in synchronisation; requestUpdateFromThread may be called from
// any thread. The overlay models belong to the main thread: what a frame
// writes into them is queued to it. Input dispatch lives in
// Input/RhiMdiParentWindowInput.cpp, the overlays in
// Overlay/RhiMdiParentWindow*.cpp.
// Ownership: the window owns its sinks, models and gesture machine; the
// pane manager and the panes are not owned.

#include "Core/Listeners/CustomUIListener.h"
#include "Rhi/Base/RhiCleanupHook.h"
#include "Rhi/Gestures/GestureWindow.h"
#include "Rhi/Gestures/RhiParentWindowStates.h"
#include "Rhi/Overlay/OverlayRecords.h"
#include "Rhi/Panes/RhiChildWindow.h"
#include "Rhi/Sinks/LineSinkRhi.h"
#include "Rhi/Sinks/TexturedRectSinkRhi.h"
#include "Rhi/Viewport/RhiRenderClient.h"
#include "Rhi/Window/MdiParentWindow.h"
#include "Rhi/Window/OverlayDataModel.h"
#include "Rhi/Window/RhiNativeBridge.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QQuickView>
#include <QTimer>

#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class GestureHelpModel;
class GestureHelpModelBadge;
class LaneHeaderModel;
class MdiPaneManager;
class MultiRhiWindow;
class PipOverlayModel;
class QWheelEvent;
class RhiInputSession;
class StaffToolbarModel;
class TextOverlayModel;
class VideoControlsModel;
struct AtlasQuad;

class RhiMdiParentWindow : public QQuickView,
                           public CustomUIListener,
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
    void customUIChanged() override;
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

    // Input dispatch: events in device pixels to the views of the document
    // window under the pointer, a capture target or the active one.
    // event in device pixels; sceneEvent the same in logical pixels, offered to the scene already
    // when offeredToScene.
    bool dispatchToViews(QEvent* event, QEvent* sceneEvent, bool offeredToScene);
    RhiInputSession* sessionAt(QPoint posPx);
    void requestPinchWheelFlush();
    void flushPinchWheel();
    // The delta a view without separate axes uses: the larger component of a
    // merged directional pinch, else the vertical angle delta.
    static int dominantWheelDelta(const QWheelEvent* event);
    static QEvent::Type pinchWheelFlushEventType();
    // Set by the graph view while a drag deferred to a child view lasts.
    void setMouseCapture(QObject* target) { m_mouseCapture = target; }
    QObject* mouseCapture() const { return m_mouseCapture.data(); }
    // Set while the pane-resize drag runs: mouse events bypass the scene.
    void setLayoutDragActive(bool on) { m_layoutDragActive = on; }
    QObject* hoverTarget() const { return m_hoverTarget.data(); }

    // Overlay records, filled by the panes and views during the pane step.
    void addTextRecord(int list, QPoint position, const QString& text, RhiChildWindow* view, bool fitToClip,
        int paneIndex, const QRect& clipRect);
    void addLaneHeaderRecord(const LaneHeaderRecord& record);
    void synchronizeTextOverlays();
    void synchronizeLaneHeaders();
    // A pane is going away (main thread): records and pane rectangles dropped.
    void resetFrameRecords();
    const OverlayRecords& overlayRecords() const { return m_records; }
    // Label atlas entries and handle atlas pieces, drawn by the window's two
    // textured-rect sinks over the panes (device pixels, clipped).
    void addAtlasEntry(QPoint topLeftPx, int kind, int index, const QRect& clipPx);
    void addAtlasLabel(QPoint anchorPx, int index, bool horizontal, const QRect& clipPx, bool plain);
    void addAtlasRectScaled(const QRect& atlasRect, const QRect& targetPx, const QRect& clipPx);
    void addHandle(QPoint topLeftPx, int atlasX, int atlasY, int width, int height, const QRect& clipPx);
    void addHandleLine(const QRect& rectPx, const QRect& clipPx, bool horizontal, bool flip, float fraction);
    const TexturedRectSinkRhi& textSink() const { return m_textSink; }
    const TexturedRectSinkRhi& handleSink() const { return m_handleSink; }

    // Floating video, video controls and staff toolbar.
    void synchronizePipOverlays();
    void synchronizeVideoControls();
    void synchronizeStaffToolbar();
    void updateVideoControlsHover(QPointF pos, bool inside);
    void updateStaffToolbarHover(QPointF pos, bool inside, bool buttonHeld);
    void setFloatingVideoSize(QSizeF size);
    bool isVideoMaximized();
    void toggleVideoMaximized();
    void seekVideo(bool interactive, double seconds);
    void skipVideo(int direction);
    void showVideoMenu(int paneIndex, int menuKind, double x, double y);
    StaffToolbarModel* staffToolbarModel() const;
    void hideStaffToolbar();
    void refreshStaffViews();
    QSizeF floatingVideoSize() const { return m_pipSize; }
    bool paneVideoMaximized(int pane) const { return m_paneVideoMaximized[size_t(pane & 1)]; }
    RhiChildWindow* videoTarget(int pane) const { return m_videoTargets[size_t(pane & 1)].data(); }

    // The overlay models of the scene.
    TextOverlayModel* textOverlayModel() const;
    LaneHeaderModel* laneHeaderModel(int pane) const;
    PipOverlayModel* pipOverlayModel(int pane) const;
    VideoControlsModel* videoControlsModel(int pane) const;
    GestureHelpModel* gestureHelpModel() const;

    // Gesture targets: the view under a device-pixel point or the cursor;
    // finding it makes its document window the active one.
    RhiChildWindow* childViewUnderCursor();

    // GestureWindow
    void addPinchWheelDelta(int horizontal, int vertical) override;
    void addSimplePinchWheelDelta(int units) override;
    PinchWheelStats takePinchWheelStats() override;
    int pinchFlipAxisUnderCursor() override;
    void showPinchHelp(bool zoomHorizontal, bool zoomVertical, bool horizontalDominant, bool diagonalDown,
        bool flipped) override;
    void showSimplePinchHelp(bool flipped) override;
    void showSwipeHelp(GestureView* target, int panMode, bool axisHorizontal) override;
    void hideGestureHelp() override;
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
    struct StaffRecord {
        int paneIndex = -1;
        int viewId = -1;
        // Logical window coordinates.
        QRectF rect;
        QPointer<RhiChildWindow> view;
    };

    void onFrameSwapped(qint64 timeStamp);
    void createOverlayModels();
    // Model writes of a frame: the scene's items belong to the main thread,
    // so from the render thread they are queued to it.
    void writeModels(std::function<void()> write);
    void initializeOverlays(RhiRenderContext& ctx);
    void uploadLabelAtlas(RhiRenderContext& ctx);
    void appendOverlaySinks(RhiRenderContext& ctx);
    void addQuad(TexturedRectSinkRhi& sink, const AtlasQuad& quad);
    void applyOverlayStyles();
    void onMenuCloseTimer();
    bool popupOpen() const;
    QRectF toLogical(const QRect& rectPx) const;
    RhiChildWindow* scrollTarget(QPoint posPx);

    bool m_hasInitializedGL = false;
    bool m_renderingEnabled = false;
    // Read on the render thread when a frame was swapped.
    std::atomic<bool> m_continuousUpdates { false };
    bool m_touchMonitorInstalled = false;
    std::unique_ptr<RhiNativeBridge::TouchMonitor> m_touchMonitor;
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
    // Over the label atlas and the handle atlas.
    TexturedRectSinkRhi m_textSink { false, 2 };
    TexturedRectSinkRhi m_handleSink { false, 2 };
    QRect m_exportArea { 0, 0, 0, 0 };
    QPointer<OverlayDataModel> m_exportOverlay;
    QPointer<OverlayDataModel> m_resizeBorderOverlay;
    std::array<QRect, 2> m_paneRects { QRect(0, 0, 0, 0), QRect(0, 0, 0, 0) };
    std::vector<MultiRhiWindow*> m_visiblePanes;
    double m_devicePixelRatio = 1.0;
    QTimer m_repaintTimer;

    bool m_layoutDragActive = false;
    QPointer<QObject> m_mouseCapture;
    QPointer<QObject> m_hoverTarget;
    OverlayRecords m_records;
    QPointer<TextOverlayModel> m_textOverlay;
    std::array<QPointer<LaneHeaderModel>, 2> m_laneHeaders;
    std::array<QPointer<PipOverlayModel>, 2> m_pipOverlay;
    std::array<QPointer<VideoControlsModel>, 2> m_videoControls;
    QPointer<StaffToolbarModel> m_staffToolbar;
    QPointer<GestureHelpModel> m_gestureHelp;
    std::unique_ptr<GestureHelpModelBadge> m_gestureBadge;
    // (-1, -1) while the user has not sized the floating video.
    QSizeF m_pipSize { -1, -1 };
    bool m_pipResizing = false;
    int m_pipResizeMode = 0;
    std::array<bool, 2> m_paneVideoMaximized { false, false };
    // This frame's floating video rectangles (logical), empty where none is shown.
    std::array<QRectF, 2> m_pipHoles;
    std::array<QPointer<RhiChildWindow>, 2> m_videoTargets;
    QTimer m_menuCloseTimer;
    std::vector<StaffRecord> m_staffRecords;
    std::pair<int, int> m_staffKey { -1, -1 };
    int m_savedVideoPlacement = 0;
    QColor m_placeholderColor;
};
