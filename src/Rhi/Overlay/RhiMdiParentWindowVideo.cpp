// The graph window's floating videos, video control bars and staff
// toolbar: their per-frame placement, hover and the transport requests.
#include "Rhi/Overlay/PipOverlayModel.h"
#include "Rhi/Overlay/RhiVideoHost.h"
#include "Rhi/Overlay/StaffToolbarModel.h"
#include "Rhi/Overlay/VideoControlsModel.h"
#include "Rhi/Panes/MultiRhiWindow.h"
#include "Rhi/Panes/RhiChildWindow.h"
#include "Rhi/Window/RhiMdiParentWindow.h"

#include <QApplication>

#include <algorithm>
#include <cmath>

namespace {

// Places the floating videos, control bars and staff toolbar for each frame and carries out the
// requests that come back from them. The synchronise functions walk the visible panes, gather
// plain values and pass them to writeModels. On the way they leave state for the time between
// frames: m_videoTargets for stepping and menus, m_staffRecords for the toolbar's hover,
// m_pipHoles and m_paneVideoMaximized for the text overlays. Seek, skip and placement requests go
// to RhiVideoHost, while a new floating size waits in m_pipSize for the next frame.
constexpr double kSkipSeconds = 10.0;

// Geometry, clip and outer rectangle, and a local rectangle at the origin. Only a change is
// stored: a new geometry repaints the view, which would ask for a frame from every frame.
void placeChild(RhiChildWindow* child, const QRect& rectPx)
{
    // All four rectangles must match before the call is skipped, so a view whose geometry is right
    // but whose clip or outer rectangle differs is still placed again.
    if (child->geometry() == rectPx && child->clipRect() == rectPx && child->outerRect() == rectPx
        && child->localRect() == QRect(0, 0, rectPx.width(), rectPx.height()))
        return;
    child->setGeometry(rectPx);
}

} // namespace

bool RhiMdiParentWindow::popupOpen() const
{
    return QApplication::activePopupWidget() != nullptr;
}

// Positions the views themselves straight away and sends the matching frame to the models through
// writeModels. If a pane has several final-pass children, the last one decides what its model
// shows.
void RhiMdiParentWindow::synchronizePipOverlays()
{
    struct PipWrite {
        bool hasFrame = false;
        bool visible = false;
        bool placeholder = false;
        QRectF container;
        QSizeF size;
    };
    std::array<PipWrite, 2> writes;
    std::array<bool, 2> floating { false, false };
    std::array<bool, 2> maximized { false, false };
    // Cleared first, so a pane whose floating video has gone leaves no hole behind.
    m_pipHoles = { QRectF(), QRectF() };
    const double r = m_devicePixelRatio;
    RhiVideoHost& host = RhiVideoHost::instance();
    for (MultiRhiWindow* pane : m_visiblePanes) {
        const int index = pane->paneIndex();
        // The per-pane arrays have two elements; another pane index would reach past them.
        if (index != 0 && index != 1)
            continue;
        const size_t p = size_t(index);
        const PipOverlayModel* model = m_pipOverlay[p].data();
        if (!model)
            continue;
        const double margin = model->margin();
        const QRect paneRect = m_paneRects[p];
        for (RhiChildWindow* child : pane->finalPassChildren()) {
            floating[p] = true;
            if (child->fillsPane()) {
                // A maximised video needs no frame: the default record hides the overlay, resizing
                // is switched off, and the view takes the whole pane.
                writes[p] = PipWrite();
                child->setFloatingResizeState(false, 0);
                placeChild(child, paneRect);
                maximized[p] = true;
                continue;
            }
            const QRectF container = toLogical(paneRect);
            // QSizeF() has negative dimensions, which frameRect takes as a request for the default
            // size. The first pane to get here sets the size for both.
            if (m_pipSize.width() <= 0 || m_pipSize.height() <= 0)
                m_pipSize = PipOverlayModel::frameRect(container, margin, QSizeF()).size();
            const bool hasVideo = child->hasVideoContent();
            const bool placeholder = host.useVideo() && child->showsPlaceholder();
            // The frame shows for real video or a placeholder, but the placeholder flag is set
            // only while there is no video, so the fill cannot cover a picture.
            writes[p]
                = PipWrite { true, hasVideo || placeholder, placeholder && !hasVideo, container, m_pipSize };
            child->setFloatingResizeState(m_pipResizing, m_pipResizeMode);
            const QRectF f = PipOverlayModel::frameRect(container, margin, m_pipSize);
            // Each edge is truncated by itself, and one is taken off because QRect's corner
            // constructor includes the last pixel. At a ratio of 1.5, x 11 and width 101 give
            // edges 16 and 168, so the pixels run from 16 to 167.
            const QRect rectPx(QPoint(int(f.x() * r), int(f.y() * r)),
                QPoint(int((f.x() + f.width()) * r) - 1, int((f.y() + f.height()) * r) - 1));
            placeChild(child, rectPx);
            // The hole stays in logical units, unlike rectPx, and is empty while the frame is
            // hidden so that text is not cut out for nothing.
            m_pipHoles[p] = writes[p].visible ? f : QRectF();
        }
    }
    for (size_t p = 0; p < 2; ++p) {
        if (!floating[p])
            writes[p] = PipWrite();
        m_paneVideoMaximized[p] = m_pipOverlay[p] && maximized[p];
    }
    writeModels([models = m_pipOverlay, writes, color = m_placeholderColor] {
        for (size_t p = 0; p < 2; ++p) {
            PipOverlayModel* model = models[p].data();
            if (!model)
                continue;
            const PipWrite& w = writes[p];
            // Without a frame the model keeps its last rectangle and size and is merely hidden.
            if (w.hasFrame) {
                model->setContainerRect(w.container);
                model->setFrameSize(w.size.width(), w.size.height());
                model->setPlaceholder(w.placeholder, color);
            }
            model->setVisible(w.visible);
        }
    });
}

void RhiMdiParentWindow::synchronizeVideoControls()
{
    struct ControlsWrite {
        bool handled = false;
        QRectF videoRect;
        bool available = false;
        bool compact = false;
        bool wide = false;
        bool maximized = false;
        RhiVideoHost::Transport transport;
    };
    std::array<ControlsWrite, 2> writes;
    RhiVideoHost& host = RhiVideoHost::instance();
    RhiVideoHost::Transport transport;
    // Read once, so that both panes show the same moment of playback.
    const bool active = host.transport(transport);
    for (MultiRhiWindow* pane : m_visiblePanes) {
        const int index = pane->paneIndex();
        if (index != 0 && index != 1)
            continue;
        const size_t p = size_t(index);
        if (!m_videoControls[p])
            continue;
        const auto& children = pane->children();
        const auto found = std::find_if(
            children.begin(), children.end(), [](RhiChildWindow* c) { return c->isVideoView(); });
        if (found == children.end())
            continue;
        RhiChildWindow* view = *found;
        // A pane outside the current session stays unhandled: its bar is hidden and its video
        // target cleared below.
        if (!active || !host.isCurrentSession(pane->session()))
            continue;
        ControlsWrite& w = writes[p];
        w.handled = true;
        w.videoRect = toLogical(view->geometry());
        const double width = w.videoRect.width();
        const double height = w.videoRect.height();
        // Wide and compact exclude each other and leave a middle range. At a height of 130, a
        // width of 300 is compact, 400 is neither and 460 is wide; below a height of 120 the bar
        // is always compact.
        w.wide = width >= 460 && height >= 120;
        w.compact = !(height >= 120 && width >= 360);
        const bool fits = height >= 96 && width >= 150;
        const bool placeholder
            = host.useVideo() && view->isDrawnByWindow() && !view->fillsPane() && view->showsPlaceholder();
        // The size test applies in every case. Beyond it, a maximised view gets its bar even
        // without a picture.
        w.available = fits && (view->hasVideoContent() || view->fillsPane() || placeholder);
        w.maximized = view->fillsPane();
        w.transport = transport;
        m_videoTargets[p] = view;
    }
    // Clearing the target makes step and menu requests from a hidden bar do nothing, where a stale
    // view would still react.
    for (size_t p = 0; p < 2; ++p)
        if (!writes[p].handled)
            m_videoTargets[p].clear();

    writeModels([models = m_videoControls, writes] {
        for (size_t p = 0; p < 2; ++p) {
            VideoControlsModel* model = models[p].data();
            if (!model)
                continue;
            const ControlsWrite& w = writes[p];
            if (!w.handled) {
                model->setPlacement(QRectF(), false, false, false, false);
                model->setHovered(false);
                continue;
            }
            model->setPlacement(w.videoRect, w.available, w.compact, w.wide, w.maximized);
            const RhiVideoHost::Transport& t = w.transport;
            const double s = t.secondsPerFrame;
            // The selection counts only if it spans at least one frame; otherwise both ends are
            // sent as 0. Frame numbers become seconds by multiplication: frame 50 at 0.04 seconds
            // per frame is 2 seconds.
            const bool selected = t.selectionFirst < t.selectionLast;
            model->setTransport(t.playing, t.previewing, t.previewAvailable, s * double(t.cursorFrame),
                s * double(t.lengthFrames), selected ? s * double(t.selectionFirst) : 0.0,
                selected ? s * double(t.selectionLast) : 0.0, t.playbackSpeed);
            model->setOffsetText(t.hasVideo ? t.trackOffsetText : QString());
        }
    });
}

void RhiMdiParentWindow::synchronizeStaffToolbar()
{
    if (!m_staffToolbar)
        return;
    m_staffRecords.clear();
    for (MultiRhiWindow* pane : m_visiblePanes) {
        const auto& children = pane->children();
        // A view that fills the pane covers the staff views, so such a pane adds no records and
        // its toolbar cannot be hovered.
        if (std::any_of(children.begin(), children.end(), [](RhiChildWindow* c) { return c->fillsPane(); }))
            continue;
        for (RhiChildWindow* child : children)
            if (child->isStaffView())
                m_staffRecords.push_back(
                    { pane->paneIndex(), child->id(), toLogical(child->geometry()), child });
    }
    // m_staffKey names the pane and view hovered last. Looking it up in the fresh records lets the
    // toolbar follow that view when it moves, and drops the placement when it is gone.
    const auto held
        = std::find_if(m_staffRecords.begin(), m_staffRecords.end(), [this](const StaffRecord& record) {
              return std::make_pair(record.paneIndex, record.viewId) == m_staffKey;
          });
    const bool found = held != m_staffRecords.end();
    // The values are copied out of the record, since an iterator would not outlive the next
    // rebuild of m_staffRecords. The tests on found keep the end iterator from being read.
    writeModels([model = m_staffToolbar, rect = found ? held->rect : QRectF(), found,
                    view = found ? held->view : QPointer<RhiChildWindow>()] {
        if (model)
            model->setPlacement(rect, found, view);
    });
}

void RhiMdiParentWindow::updateVideoControlsHover(QPointF pos, bool inside)
{
    // While a popup is open the hover state is frozen, so the bar that opened a menu does not
    // vanish when the pointer moves onto it.
    if (popupOpen())
        return;
    for (const QPointer<VideoControlsModel>& model : m_videoControls) {
        if (!model)
            continue;
        const bool hovered = inside && model->available() && model->videoRect().contains(pos);
        model->setHovered(hovered);
        if (hovered)
            emit model->pointerMoved();
    }
}

void RhiMdiParentWindow::updateStaffToolbarHover(QPointF pos, bool inside, bool buttonHeld)
{
    if (!m_staffToolbar || popupOpen())
        return;
    // During a drag or with the list open the toolbar stays with its own view; passing over
    // another staff must not move it there.
    if (m_staffToolbar->dragging() || m_staffToolbar->listOpen()) {
        const auto held = std::find_if(m_staffRecords.begin(), m_staffRecords.end(),
            [this](const StaffRecord& r) { return std::make_pair(r.paneIndex, r.viewId) == m_staffKey; });
        m_staffToolbar->setHovered(inside && held != m_staffRecords.end() && held->rect.contains(pos));
        return;
    }
    // The video bars take precedence. Their hover state has to be current, so
    // updateVideoControlsHover should run first for the same position.
    const bool videoHovered = std::any_of(m_videoControls.begin(), m_videoControls.end(),
        [](const QPointer<VideoControlsModel>& model) { return model && model->hovered(); });
    if (!inside || videoHovered) {
        m_staffToolbar->setHovered(false);
        return;
    }
    for (const StaffRecord& record : m_staffRecords) {
        if (!record.rect.contains(pos))
            continue;
        // Remembering the key is what lets synchronizeStaffToolbar keep the toolbar on this view
        // in later frames. The first record that contains the position wins.
        m_staffKey = { record.paneIndex, record.viewId };
        m_staffToolbar->setPlacement(record.rect, true, record.view);
        m_staffToolbar->setHovered(true);
        if (!buttonHeld)
            emit m_staffToolbar->pointerMoved();
        return;
    }
    // Outside all staff views only the hover ends; key and placement remain.
    m_staffToolbar->setHovered(false);
}

void RhiMdiParentWindow::setFloatingVideoSize(QSizeF size)
{
    // Refusing empty sizes here keeps the stored size usable at the next start of the models.
    if (size.width() <= 0 || size.height() <= 0)
        return;
    m_pipSize = size;
    RhiVideoHost::instance().storeFloatingVideoSize(size);
    requestUpdate();
}

bool RhiMdiParentWindow::isVideoMaximized()
{
    return RhiVideoHost::instance().videoPlacement() == RhiVideoHost::kMaximizedPlacement;
}

void RhiMdiParentWindow::toggleVideoMaximized()
{
    RhiVideoHost& host = RhiVideoHost::instance();
    const int placement = host.videoPlacement();
    if (placement != RhiVideoHost::kMaximizedPlacement) {
        // Saved only when leaving another placement, so the saved value is never the maximised one
        // and the next toggle has somewhere to return to.
        m_savedVideoPlacement = placement;
        host.setVideoPlacement(RhiVideoHost::kMaximizedPlacement);
    } else {
        host.setVideoPlacement(m_savedVideoPlacement);
    }
}

void RhiMdiParentWindow::seekVideo(bool interactive, double seconds)
{
    RhiVideoHost& host = RhiVideoHost::instance();
    RhiVideoHost::Transport transport;
    // A frame length of zero would make the division below meaningless.
    if (!host.transport(transport) || transport.secondsPerFrame <= 0.0)
        return;
    // Rounds to the nearest frame and then limits it to the range from 0 to lastFrame: 1.01
    // seconds at 0.04 per frame is 25.25, so frame 25. The lower limit is applied last and wins if
    // lastFrame is negative.
    const double frame = std::round(seconds / transport.secondsPerFrame);
    const int64_t clamped = std::max<int64_t>(0, std::min<int64_t>(int64_t(frame), transport.lastFrame));
    host.setCursorFrame(clamped, interactive);
}

void RhiMdiParentWindow::skipVideo(int direction)
{
    RhiVideoHost::Transport transport;
    if (direction == 0 || !RhiVideoHost::instance().transport(transport))
        return;
    const double position = transport.secondsPerFrame * double(transport.cursorFrame);
    // Only the sign of the direction matters. The target may lie outside the video, as seekVideo
    // limits it: skipping back from 4 seconds asks for -6 and ends at frame 0.
    seekVideo(false, direction > 0 ? position + kSkipSeconds : position - kSkipSeconds);
}

void RhiMdiParentWindow::showVideoMenu(int paneIndex, int menuKind, double x, double y)
{
    if (paneIndex != 0 && paneIndex != 1)
        return;
    VideoControlsModel* model = m_videoControls[size_t(paneIndex)].data();
    RhiChildWindow* target = m_videoTargets[size_t(paneIndex)].data();
    // Without a target the request is dropped before the menu state changes, so no bar is left
    // marked as open.
    if (!model || !target)
        return;
    // Marked open before the host is asked, and taken back below if no menu was shown.
    model->setMenuOpen(true);
    const QPoint posPx(int(std::lround(x * m_devicePixelRatio)), int(std::lround(y * m_devicePixelRatio)));
    if (RhiVideoHost::instance().showVideoMenu(menuKind, posPx, target)) {
        // The timer then polls for the end of the popup; one that is already running is not
        // restarted.
        if (!m_menuCloseTimer.isActive())
            m_menuCloseTimer.start();
    } else {
        model->setMenuOpen(false);
    }
}

// Keeps ticking while any popup is open. Once none is left it stops itself and clears the menu
// state of both bars, whichever one opened the menu.
void RhiMdiParentWindow::onMenuCloseTimer()
{
    if (popupOpen())
        return;
    m_menuCloseTimer.stop();
    for (const QPointer<VideoControlsModel>& model : m_videoControls)
        if (model)
            model->setMenuOpen(false);
}

void RhiMdiParentWindow::hideStaffToolbar()
{
    if (m_staffToolbar)
        emit m_staffToolbar->hideRequested();
}

void RhiMdiParentWindow::refreshStaffViews()
{
    // Works on the records of the last synchronisation, so a view may have been destroyed since
    // and its pointer is tested first.
    for (const StaffRecord& record : m_staffRecords)
        if (record.view)
            record.view->update();
}
