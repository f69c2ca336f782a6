/*
 * Runs the graph window across two threads. On the main thread, resizes, ratio and style changes
 * raise flags, and overlay calls edit the models. synchronizeRenderThread works the flags off on
 * the render thread: it sets up the sinks, lays out and collects the panes, lets each pane fill
 * the shared sinks and records, and then turns these into overlays. Most flags are plain fields,
 * which relies on the main thread being blocked meanwhile. The cleanup hook raises them again, so
 * that a later frame rebuilds what was lost.
 */
#include "Rhi/Window/RhiMdiParentWindow.h"

#include "Core/Log/Logger.h"
#include "Rhi/Base/RhiDeviceLoss.h"
#include "Rhi/Base/RhiRenderContext.h"
#include "Rhi/Base/RhiRenderLock.h"
#include "Rhi/Overlay/GestureHelpModel.h"
#include "Rhi/Overlay/GestureHelpModelBadge.h"
#include "Rhi/Overlay/LaneHeaderModel.h"
#include "Rhi/Overlay/PipOverlayModel.h"
#include "Rhi/Overlay/StaffToolbarModel.h"
#include "Rhi/Overlay/TextOverlayModel.h"
#include "Rhi/Overlay/VideoControlsModel.h"
#include "Rhi/Panes/MultiRhiWindow.h"
#include "Rhi/Panes/RhiChildWindow.h"
#include "Rhi/Shaders/RhiDiagnostics.h"
#include "Rhi/Shaders/RhiGraphicsFailure.h"
#include "Rhi/Viewport/RhiRenderer.h"
#include "Rhi/Viewport/RhiViewport.h"
#include "Rhi/Window/MdiPaneManager.h"
#include "Rhi/Window/OverlayDataModel.h"
#include "Rhi/Window/RhiGraphEngine.h"

#include <QDateTime>
#include <QGuiApplication>
#include <QPalette>
#include <QQmlContext>
#include <QtQml>

#include <algorithm>
#include <cmath>

namespace {
QPointer<RhiMdiParentWindow> g_graphWindow;

constexpr int kExportColorEntry = 105;
constexpr int kResizeBorderColorEntry = 75;

void registerQmlTypes()
{
    static const bool registered = [] {
        qmlRegisterType<RhiViewport>("RhiViewport", 1, 0, "RhiViewport");
        return true;
    }();
    (void)registered;
}

}

// Relative comparison, scaled by the smaller ratio: 1.25 against 1.25 + 1e-13 gives about 0.1 <=
// 1.25, equal; 2.0 against 1.5 gives 5e11, different. If one value is zero, only another zero
// matches.
bool RhiMdiParentWindow::sameDevicePixelRatio(double stored, double current)
{
    return std::abs(stored - current) * 1e12 <= std::min(std::abs(stored), std::abs(current));
}

RhiMdiParentWindow::RhiMdiParentWindow(MdiPaneManager* paneManager, QWindow* parent)
    : QQuickView(parent)
    , m_gestures(this)
    , m_paneManager(paneManager)
{
    Q_INIT_RESOURCE(qml);
    registerQmlTypes();
    m_devicePixelRatio = devicePixelRatio();

    m_exportOverlay = new OverlayDataModel(this, kExportColorEntry);
    m_resizeBorderOverlay = new OverlayDataModel(this, kResizeBorderColorEntry);
    createOverlayModels();

    connect(
        this, &RhiMdiParentWindow::requestUpdateFromThreadSignal, this, &RhiMdiParentWindow::requestUpdate);
    connect(this, &RhiMdiParentWindow::frameSwappedQueued, this, &RhiMdiParentWindow::onFrameSwapped,
        Qt::QueuedConnection);
    // frameSwapped comes on the render thread; the engine ticks on the main thread.
    connect(
        this, &QQuickWindow::frameSwapped, this,
        [this] {
            // Only frames swapped during continuous updates tick the engine; a single requested
            // frame does not.
            if (m_continuousUpdates.load())
                emit frameSwappedQueued(QDateTime::currentMSecsSinceEpoch());
        },
        Qt::DirectConnection);

    customUIChanged();

    setResizeMode(QQuickView::SizeRootObjectToView);
    QQmlContext* context = rootContext();
    // Context properties are set before setSource, so main.qml finds these names when its bindings
    // are first evaluated.
    context->setContextProperty(QStringLiteral("exportOverlayData"), m_exportOverlay.data());
    context->setContextProperty(QStringLiteral("resizeBorderData"), m_resizeBorderOverlay.data());
    context->setContextProperty(QStringLiteral("textOverlayData"), m_textOverlay.data());
    for (int pane = 0; pane < 2; ++pane) {
        const QString suffix = QString::number(pane);
        context->setContextProperty(
            QStringLiteral("pipOverlayData") + suffix, m_pipOverlay[size_t(pane)].data());
        context->setContextProperty(
            QStringLiteral("videoControlsData") + suffix, m_videoControls[size_t(pane)].data());
        context->setContextProperty(
            QStringLiteral("laneHeaderData") + suffix, m_laneHeaders[size_t(pane)].data());
    }
    context->setContextProperty(QStringLiteral("gestureHelpData"), m_gestureHelp.data());
    context->setContextProperty(QStringLiteral("staffToolbarData"), m_staffToolbar.data());
    context->setContextProperty(QStringLiteral("initErrorVisible"), false);
    setSource(QUrl(QStringLiteral("qrc:///qml/main.qml")));

    // restartRepaintTimer starts the interval anew, so calls less than 33 ms apart lead to one
    // update, 33 ms after the last of them.
    m_repaintTimer.setSingleShot(true);
    m_repaintTimer.setInterval(33);
    connect(&m_repaintTimer, &QTimer::timeout, this, &RhiMdiParentWindow::requestUpdate);
    m_menuCloseTimer.setInterval(100);
    connect(&m_menuCloseTimer, &QTimer::timeout, this, &RhiMdiParentWindow::onMenuCloseTimer);

    g_graphWindow = this;
}

RhiMdiParentWindow::~RhiMdiParentWindow()
{
    // The QPointer would go null only in the QObject destructor, so it is cleared here to keep
    // instance() from handing out a half-destroyed window. The test leaves a newer window
    // registered.
    if (g_graphWindow == this)
        g_graphWindow.clear();
    m_touchMonitor.reset();
    // Hiding waits for the render thread to leave the window, so that no
    // frame in flight still draws the sinks destroyed below.
    hide();
    // The callback given to attach captures this and must not run once the window is gone.
    m_cleanupHook.detach();
}

RhiMdiParentWindow* RhiMdiParentWindow::instance()
{
    return g_graphWindow.data();
}

QSize RhiMdiParentWindow::pixelSize() const
{
    // synchronizeRenderThread and layoutPanes both take the layout size from here; if they rounded
    // differently, their rectangles might not match. 801 logical pixels at 1.25 give 1001.
    return QSize(int(width() * m_devicePixelRatio), int(height() * m_devicePixelRatio));
}

void RhiMdiParentWindow::setOverlayViewportSize(int widthPx, int heightPx)
{
    m_textSink.onResize(widthPx, heightPx, 1.0);
    m_handleSink.onResize(widthPx, heightPx, 1.0);
}

void RhiMdiParentWindow::setRenderingEnabled(bool on)
{
    m_renderingEnabled = on;
    if (on && !isVisible())
        show();
}

void RhiMdiParentWindow::requestUpdate()
{
    // Dropped during continuous updates. Code that needs a frame regardless calls
    // QQuickWindow::update itself, as showInitErrorIfFailed does.
    if (!m_continuousUpdates)
        QQuickWindow::update();
}

void RhiMdiParentWindow::setGeometry(const QRect& rect)
{
    QWindow::setGeometry(rect);
}

void RhiMdiParentWindow::customUIChanged()
{
    const QColor highlight = QGuiApplication::palette().color(QPalette::Active, QPalette::Highlight);
    // Halves the channel and lifts it by 110, so 0..255 becomes 110..237 (200 gives 210) and even
    // a black highlight yields a mid grey.
    const auto lighten = [](int channel) { return std::min(channel / 2, 145) + 110; };
    if (m_resizeBorderOverlay)
        m_resizeBorderOverlay->setColor(
            QColor(lighten(highlight.red()), lighten(highlight.green()), lighten(highlight.blue()), 127));
    if (m_exportOverlay)
        m_exportOverlay->applyStyle();
    applyOverlayStyles();
    m_staticTexture = true;
    m_handleAtlas = true;
    if (m_paneManager && m_paneManager->refreshBorderColors())
        m_bordersDirty = true;
}

void RhiMdiParentWindow::optionsChanged()
{
    requestUpdate();
}

void RhiMdiParentWindow::requestUpdateFromThread()
{
    if (!m_continuousUpdates)
        emit requestUpdateFromThreadSignal();
}

void RhiMdiParentWindow::enableContinuousUpdates(bool on)
{
    if (on == m_continuousUpdates.load())
        return;
    m_continuousUpdates.store(on);
    emit continuousUpdateChanged(on);
}

void RhiMdiParentWindow::checkDevicePixelRatio()
{
    const double current = devicePixelRatio();
    if (sameDevicePixelRatio(m_devicePixelRatio, current))
        return;
    m_devicePixelRatio = current;
    m_resized = true;
    m_renderThreadInit = true;
    m_handleAtlas = true;
    requestUpdate();
}

void RhiMdiParentWindow::setPaneRect(int index, const QRect& rect)
{
    if (index == 0 || index == 1)
        m_paneRects[size_t(index)] = rect;
}

void RhiMdiParentWindow::paneDestroyed(MultiRhiWindow* pane)
{
    (void)pane;
    resetFrameRecords();
}

void RhiMdiParentWindow::resizeEvent(QResizeEvent* event)
{
    // Checked first, since pixelSize uses the stored ratio and a move to another screen can change
    // ratio and size together.
    checkDevicePixelRatio();
    m_resized = true;
    m_renderThreadInit = true;
    requestUpdate();
    QQuickView::resizeEvent(event);
}

void RhiMdiParentWindow::showEvent(QShowEvent* event)
{
    // Tried once, at the first show. The flag is set even without a bridge, so a bridge has to be
    // installed before that.
    if (!m_touchMonitorInstalled) {
        if (RhiNativeBridge* bridge = RhiNativeBridge::installed()) {
            bridge->enableIndirectTouches(this);
            m_touchMonitor = bridge->installTouchMonitor(this, [this](int count) { m_gestures.setAppKitTouchCount(count); });
        }
        m_touchMonitorInstalled = true;
        if (Logger::getInstance()->isEnabled(Logger::Gesture))
            Logger::getInstance()->writeText(Logger::Gesture,
                m_touchMonitor ? "[gesture] indirect touches enabled on the RHI view, AppKit touch monitor installed"
                               : "[gesture] indirect touches enabled on the RHI view, AppKit touch monitor MISSING");
    }
    QQuickView::showEvent(event);
}

void RhiMdiParentWindow::onFrameSwapped(qint64 timeStamp)
{
    (void)timeStamp;
    RhiGraphEngine::instance().tick();
}

void RhiMdiParentWindow::synchronizeRenderThread(RhiRenderContext& ctx)
{
    if (RhiRenderLock::instance().isRenderSuspended())
        return;
    // When the hook fires, the callback returns the window to its state before the first frame:
    // initialize runs again, the atlases are rebuilt and the panes are collected anew.
    m_cleanupHook.attach(ctx.rhi, [this] {
        m_hasInitializedGL = false;
        m_renderThreadInit = true;
        m_staticTexture = true;
        m_handleAtlas = true;
        m_visiblePanes.clear();
        logRhiAfterTeardown(
            QStringLiteral("RhiMdiParentWindow hook: cleared m_hasInitializedGL, raised "
                           "renderThreadInit/staticTexture/handleAtlas, dropped visible windows"));
    });
    if (!m_hasInitializedGL) {
        initialize(ctx);
        if (!showInitErrorIfFailed())
            return;
    }
    if (!m_renderingEnabled || !m_paneManager)
        return;

    const QSize px = pixelSize();
    const QRect layout(0, 0, px.width(), px.height());
    if (m_paneManager->layoutRect() != layout || m_paneManager->isLayoutDirty()) {
        layoutPanes();
        // layoutPanes can give up, for want of an active session or because the mutex is taken. If
        // the rectangle is then still the old one, the frame ends here with both flags raised for
        // the next. A layout that is dirty but has the right size is drawn as it stands.
        if (m_paneManager->layoutRect() != layout) {
            m_resized = true;
            m_renderThreadInit = true;
            return;
        }
    }
    if (m_bordersDirty)
        rebuildPaneBorders();
    // Follows the layout step, which may raise m_renderThreadInit. An empty list is retried each
    // frame, so a pane that gets its window later is found without a resize.
    if (m_renderThreadInit || m_visiblePanes.empty())
        collectVisiblePanes();
    if (m_renderThreadInit) {
        m_resized = false;
        m_renderThreadInit = false;
        setOverlayViewportSize(px.width(), px.height());
    }
    // The atlases do not depend on the window's size: they are rebuilt only after a style or
    // pixel-ratio change or a lost device, not on every frame of a resize.
    if (m_staticTexture || m_handleAtlas) {
        m_staticTexture = false;
        initializeOverlays(ctx);
    }

    // Sinks and records hold one frame. They are emptied before the panes add to them; otherwise
    // entries of earlier frames would pile up.
    m_textSink.clear();
    m_handleSink.clear();
    m_records.clear();
    for (MultiRhiWindow* pane : m_visiblePanes)
        pane->synchronizeRenderThread(ctx);
    if (!showInitErrorIfFailed())
        return;
    // These steps use what the panes have just recorded, so they follow the pane loop. Floating
    // videos come after appendOverlaySinks and so later in the draw list than labels and handles.
    uploadLabelAtlas(ctx);
    synchronizePipOverlays();
    synchronizeVideoControls();
    synchronizeStaffToolbar();
    appendOverlaySinks(ctx);
    renderFloatingVideos(ctx);
    synchronizeLaneHeaders();
    synchronizeTextOverlays();
}

void RhiMdiParentWindow::initialize(RhiRenderContext& ctx)
{
    m_borderLines.initializeAndUpload(ctx);
    m_textSink.initializeAndUpload(ctx);
    m_handleSink.initializeAndUpload(ctx);
    // Tested after the uploads, as the device may be lost during them. While the flag stays down,
    // each frame tries initialize again.
    m_hasInitializedGL = ctx.rhi && !RhiDeviceLoss::isLost(ctx.rhi);
    if (!m_hasInitializedGL)
        logRhiAfterTeardown(QStringLiteral(
            "RhiMdiParentWindow::initialize - device removed during initialise, gate left down for a retry"));
}

bool RhiMdiParentWindow::layoutPanes()
{
    if (!m_renderingEnabled || !m_paneManager || !RhiGraphEngine::instance().hasActiveSession())
        return false;
    // Only tried: a main thread holding the mutex may be waiting for this
    // frame (a grab, a synchronous expose). The layout waits for a later frame.
    QRecursiveMutex& mutex = RhiRenderLock::instance().updateMutex();
    if (!mutex.tryLock()) {
        // Queues QQuickWindow::update rather than requestUpdate, so the retry is not dropped
        // during continuous updates.
        QMetaObject::invokeMethod(this, "update", Qt::QueuedConnection);
        return false;
    }
    const QSize px = pixelSize();
    const bool changed
        = m_paneManager->setLayoutRect(QRect(0, 0, px.width(), px.height()), m_devicePixelRatio);
    if (changed) {
        m_resized = true;
        m_renderThreadInit = true;
    }
    // Still under the mutex, since the borders are read from the pane manager. m_resized may also
    // have been raised by a resize event, without a change of rectangle here.
    if (changed || m_resized)
        rebuildPaneBorders();
    // Released before resized is emitted, because directly connected slots run here on the render
    // thread and would otherwise run under the mutex.
    mutex.unlock();
    if (m_resized) {
        emit resized();
        return true;
    }
    return false;
}

void RhiMdiParentWindow::rebuildPaneBorders()
{
    m_borderLines.clear();
    if (m_paneManager && m_paneManager->isSplit()) {
        const QSize px = pixelSize();
        m_borderLines.onResize(px.width(), px.height(), 1.0);
        const std::array<QRect, 3> rects = m_paneManager->borderRects();
        const std::array<uint32_t, 3> colors = m_paneManager->borderColors();
        for (size_t i = 0; i < rects.size(); ++i) {
            const QRect& r = rects[i];
            m_borderLines.addRectF(r.left(), r.top(), r.width(), r.height(), colors[i]);
        }
    }
    m_bordersDirty = false;
}

void RhiMdiParentWindow::collectVisiblePanes()
{
    m_visiblePanes.clear();
    if (!m_paneManager)
        return;
    for (int i = 0; i < m_paneManager->paneCount(); ++i) {
        MultiRhiWindow* pane = m_paneManager->paneWindow(i);
        if (!pane)
            continue;
        m_visiblePanes.push_back(pane);
        // The pane's own index, not its place in the list: with pane 0 empty, the window of pane 1
        // comes first but still gets index 1.
        pane->setPaneIndex(i);
    }
}

// Returns true when the frame may go on, false when graphics have failed. With this as context
// object, the queued call is dropped if the window is destroyed first.
bool RhiMdiParentWindow::showInitErrorIfFailed()
{
    if (!RhiGraphicsFailure::isFailed())
        return true;
    // Called on the render thread: the context belongs to the main thread.
    QMetaObject::invokeMethod(
        this,
        [this] {
            rootContext()->setContextProperty(QStringLiteral("initErrorVisible"), true);
            QQuickWindow::update();
        },
        Qt::QueuedConnection);
    logMessageText("Showing RHI errmsg overlay");
    return false;
}

void RhiMdiParentWindow::renderFloatingVideos(RhiRenderContext& ctx)
{
    const int heightPx = pixelSize().height();
    for (MultiRhiWindow* pane : m_visiblePanes) {
        for (RhiChildWindow* child : pane->finalPassChildren()) {
            const QRect r = child->geometry();
            // Flips y to a bottom-left origin. QRect::bottom() is top + height - 1, hence the
            // extra 1: in a window 1000 high, a child at top 100 and 200 high has bottom 299 and
            // gets y 700. The viewport goes in before the child's drawables, which are to use it.
            ctx.renderer->enqueueViewportChange(
                QRectF(r.left(), heightPx - 1 - r.bottom(), r.width(), r.height()));
            child->enqueueDrawables(ctx);
        }
    }
}

void RhiMdiParentWindow::showExportArea(const QRect& rectPx)
{
    const double ratio = m_devicePixelRatio;
    // Device to logical pixels, with position and size truncated separately. At ratio 1.5, left 10
    // and width 101 give x1 = 6, width 67 and x2 = 72, since QRect's right edge is inclusive.
    const int x1 = int(rectPx.left() / ratio);
    const int y1 = int(rectPx.top() / ratio);
    const int x2 = x1 - 1 + int(rectPx.width() / ratio);
    const int y2 = y1 - 1 + int(rectPx.height() / ratio);
    m_exportArea = QRect(QPoint(x1, y1), QPoint(x2, y2));
    if (m_exportOverlay) {
        m_exportOverlay->setClipRect(QRectF(x1, y1, x2 - x1 + 1, y2 - y1 + 1));
        m_exportOverlay->setVisible(true);
    }
    requestUpdate();
}

void RhiMdiParentWindow::hideExportArea()
{
    // m_exportArea is kept, so grabExportArea still works after hiding; only clearExportArea
    // empties it.
    if (m_exportOverlay)
        m_exportOverlay->setVisible(false);
    requestUpdate();
}

void RhiMdiParentWindow::clearExportArea()
{
    m_exportArea = QRect(0, 0, 0, 0);
    if (m_exportOverlay) {
        m_exportOverlay->setClipRect(QRectF(0, 0, 0, 0));
        m_exportOverlay->setVisible(false);
    }
    requestUpdate();
}

void RhiMdiParentWindow::showResizeBorder(const QRect& rectPx)
{
    const double ratio = m_devicePixelRatio;
    if (m_resizeBorderOverlay) {
        // Fractions are kept, unlike in showExportArea, so the band stays on its device pixel: 101
        // at ratio 1.5 becomes 67.33.
        m_resizeBorderOverlay->setClipRect(QRectF(
            rectPx.left() / ratio, rectPx.top() / ratio, rectPx.width() / ratio, rectPx.height() / ratio));
        m_resizeBorderOverlay->setVisible(true);
    }
    requestUpdate();
}

void RhiMdiParentWindow::hideResizeBorder()
{
    if (m_resizeBorderOverlay)
        m_resizeBorderOverlay->setVisible(false);
    requestUpdate();
}

QImage RhiMdiParentWindow::grabOpaqueImage()
{
    QImage image = grabWindow();
    if (image.isNull())
        return image;
    if (image.depth() != 32)
        image = image.convertToFormat(QImage::Format_ARGB32);
    // Both 32-bit layouts Qt hands back keep alpha in the top byte of a little-endian word.
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<uint32_t*>(image.scanLine(y));
        // Sets alpha to 255 and leaves the colour bytes alone: 0x80402010 becomes 0xFF402010.
        for (int x = 0; x < image.width(); ++x)
            row[x] |= 0xFF000000u;
    }
    return image;
}

QImage RhiMdiParentWindow::grabExportArea()
{
    if (m_exportArea.isEmpty())
        return QImage();
    const bool wasVisible = m_exportOverlay && m_exportOverlay->isVisible();
    // Hidden during the grab so that its tint is not in the picture, then put back as it was.
    if (m_exportOverlay)
        m_exportOverlay->setVisible(false);
    const QImage image = grabOpaqueImage();
    if (m_exportOverlay)
        m_exportOverlay->setVisible(wasVisible);
    const double ratio = m_devicePixelRatio;
    // Back to device pixels, truncating again, so edges can shift by a pixel: the logical area 6,
    // width 67 at ratio 1.5 becomes left 9, width 100, right 108.
    const int left = int(m_exportArea.left() * ratio);
    const int top = int(m_exportArea.top() * ratio);
    const int right = left + int(m_exportArea.width() * ratio) - 1;
    const int bottom = top + int(m_exportArea.height() * ratio) - 1;
    // QImage::copy fills whatever lies outside the image with transparent pixels, so the area is
    // clipped to the image first.
    const QRect cut = QRect(QPoint(left, top), QPoint(right, bottom)).intersected(image.rect());
    if (cut.isEmpty())
        return QImage();
    QImage part = image.copy(cut);
    part.setDevicePixelRatio(ratio);
    return part;
}

const Options::OptionAttributes& RhiMdiParentWindow::gestureOptions()
{
    return RhiGraphEngine::instance().mainOptions();
}

uint64_t RhiMdiParentWindow::updateGeneration()
{
    return RhiRenderLock::instance().updateGeneration();
}

bool RhiMdiParentWindow::optionKeyHeld()
{
    // Asks for the keys held right now; keyboardModifiers() would give the state as of the last
    // event received.
    return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::AltModifier);
}
