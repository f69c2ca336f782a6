// The video view's geometry, input and frame grabs.
#include "Video/View/VideoViewRhi.h"

#include "Rhi/Panes/MultiRhiWindow.h"
#include "Rhi/Window/RhiMdiParentWindow.h"
#include "Video/Frames/CropDetector.h"
#include "Video/Frames/VideoFrameGrabber.h"
#include "Video/Store/VideoFileManager.h"
#include "Video/View/VideoViewDocument.h"
#include "Video/View/VideoViewRhiInput.h"

#include <QContextMenuEvent>
#include <QThread>

#include <algorithm>
#include <cmath>

namespace {
// Device pixels per point, 1.0 without a pane or window. The view size is kept in pixels, while
// the window's floating size is in points.
double pixelRatioOf(MultiRhiWindow* pane)
{
    RhiMdiParentWindow* window = pane ? pane->window() : nullptr;
    return window ? window->devicePixelRatio() : 1.0;
}
}

void VideoViewRhi::setRotation(double degrees)
{
    m_geometry.setRotation(degrees);
    repaint();
}

void VideoViewRhi::setMirrored(bool mirrored)
{
    m_geometry.mirrored = mirrored;
    repaint();
}

void VideoViewRhi::resetZoom()
{
    // A state still waiting would otherwise be applied by the next buildTransform and undo the
    // reset.
    m_viewStatePending = false;
    m_geometry.zoom = 1.0;
    m_geometry.pan = QPointF(0.0, 0.0);
    fitFloatingFrameToAspect();
    repaint();
}

void VideoViewRhi::setViewState(const VideoViewState& state)
{
    m_geometry.floating = isFloatingFrame();
    // The geometry cannot take a state yet, so it is kept until buildTransform finds the geometry
    // valid.
    if (!m_geometry.isValid()) {
        m_storedViewState = state;
        m_viewStatePending = true;
    } else {
        m_geometry.applyViewState(state);
        m_viewStatePending = false;
    }
    repaint();
}

// Returns the waiting state while there is one, so a caller gets back what was set and not the
// defaults.
VideoViewState VideoViewRhi::viewState()
{
    return m_viewStatePending ? m_storedViewState : m_geometry.viewState();
}

// The order matters: a waiting state is applied first, then the resize correction, then the pan is
// clamped, and only the result is stored.
void VideoViewRhi::buildTransform()
{
    m_geometry.floating = isFloatingFrame();
    if (m_viewStatePending && m_geometry.isValid()) {
        m_geometry.applyViewState(m_storedViewState);
        m_viewStatePending = false;
    }
    // Worked out from the values at the start of the resize, not from the last step, so rounding
    // does not add up while the frame is dragged.
    if (m_interactiveResize && m_resizeMode == 0)
        m_geometry.resizeKeepingPicture(m_sizeAtResizeStart, m_zoomAtResizeStart, m_panAtResizeStart, m_geometry.viewSize);
    m_geometry.clampPan();
    storeViewState();
}

void VideoViewRhi::storeViewState()
{
    // While a state waits or other content is shown, the geometry does not describe the document's
    // own view, and storing it would overwrite the saved one.
    if (m_viewStatePending || showsExternalContent() || !m_geometry.isValid())
        return;
    const VideoViewState state = m_geometry.viewState();
    // Runs with every transform, so the document hears only of real changes.
    if (state == m_lastSavedViewState)
        return;
    m_lastSavedViewState = state;
    // The render thread builds the transform while the main thread waits for it: the document,
    // which tells its windows that it changed, takes the state on the main thread.
    if (QThread::currentThread() == thread())
        m_document.setVideoViewState(state);
    else
        QMetaObject::invokeMethod(
            this, [this, state] { m_document.setVideoViewState(state); }, Qt::QueuedConnection);
}

void VideoViewRhi::setInteractiveResize(bool active, int mode)
{
    // Only the change from inactive to active records the start values; repeated calls during one
    // resize leave them and the mode alone.
    if (active && !m_interactiveResize) {
        m_zoomAtResizeStart = m_geometry.zoom;
        m_panAtResizeStart = m_geometry.pan;
        m_sizeAtResizeStart = m_geometry.viewSize;
        m_resizeMode = mode;
    }
    m_interactiveResize = active;
}

void VideoViewRhi::scrollBy(int dx, int dy)
{
    const QSizeF size = m_geometry.viewSize;
    if (size.width() < 1 || size.height() < 1)
        return;
    // Pan counts the view as 2 units wide and high with y upwards, hence the minus sign. In a view
    // of 800 by 600 pixels, dx 50 and dy 30 add 0.125 and -0.1.
    m_geometry.pan += QPointF(2.0 * dx / size.width(), -2.0 * dy / size.height());
    m_geometry.clampPan();
    repaint();
}

void VideoViewRhi::gesturePinchActions(int& horizontalAction, int& verticalAction)
{
    horizontalAction = verticalAction = 7;
}

void VideoViewRhi::gesturePanActions(int& first, int& second, bool)
{
    first = second = 15;
}

void VideoViewRhi::beginPan(QPoint position)
{
    m_panning = true;
    m_dragStart = position;
    m_panAtDragStart = m_geometry.pan;
}

void VideoViewRhi::panTo(QPoint position)
{
    const QSizeF size = m_geometry.viewSize;
    if (size.width() < 1 || size.height() < 1)
        return;
    const QPoint d = position - m_dragStart;
    // Measured from the start of the drag, not from the last move: after the clamp has stopped the
    // picture at its limit, moving back brings it under the pointer again.
    m_geometry.pan = m_panAtDragStart + QPointF(2.0 * d.x() / size.width(), -2.0 * d.y() / size.height());
    m_geometry.clampPan();
    repaint();
}

void VideoViewRhi::wheel(double delta, QPointF position, bool shift)
{
    if (shift) {
        // One frame per event whatever the size of delta: 120 steps forward, -120 back, 0 does
        // nothing.
        if (delta != 0.0)
            stepFrames(delta >= 1.0 ? 1 : -1);
        return;
    }
    m_geometry.wheelZoom(delta, position);
    repaint();
}

void VideoViewRhi::restoreCursor()
{
    m_document.restoreCursor();
}

RhiChildWindowInput* VideoViewRhi::createInput()
{
    return new VideoViewRhiInput(this);
}

void VideoViewRhi::onResize(int width, int height)
{
    m_geometry.viewSize = QSizeF(width, height);
    repaint();
}

void VideoViewRhi::contextMenuEvent(QContextMenuEvent* event)
{
    showContextMenu(event->pos());
}

void VideoViewRhi::showContextMenu(QPoint position)
{
    m_document.showContextMenu(position, this);
}

// Shrinks a floating frame to the part the picture covers, without black bars in the video where
// they can be found. It never enlarges the frame, and the picture keeps its place and size on the
// screen.
void VideoViewRhi::fitFrameToVideo()
{
    m_geometry.floating = isFloatingFrame();
    if (!m_geometry.floating || !m_geometry.isValid())
        return;
    const QSizeF view = m_geometry.viewSize;
    const double aspect = view.width() / view.height();
    const double fit = m_geometry.fit();
    // Shares of the view that the picture covers, above 1 when it is zoomed past the edge. A
    // 1440x1080 video that just fills the height of a 1600x900 view has coveredY 1 and coveredX
    // 0.75, that is 1200 pixels.
    const double coveredX = m_geometry.zoom * m_geometry.rotatedWidth() * fit / aspect;
    const double coveredY = m_geometry.zoom * m_geometry.rotatedHeight() * fit;
    double contentX = 1.0;
    double contentY = 1.0;
    const double quarters = m_geometry.rotation / 90.0;
    // Only within 0.01 degrees of a quarter turn do the video's bars run parallel to the frame's
    // edges; at other angles the file is not decoded for them.
    if (std::abs(quarters - std::round(quarters)) * 90.0 <= 0.01) {
        const QRect content = detectContentRect();
        if (content.isValid()) {
            double cw = double(content.width()) / m_geometry.videoWidth;
            double ch = double(content.height()) / m_geometry.videoHeight;
            // The content is measured in the unturned video, so an odd quarter turn swaps the
            // axes. For -90 degrees the remainder is -1, so the test is against 0 and not 1.
            if (int(std::lround(quarters)) % 2 != 0)
                std::swap(cw, ch);
            // Bars that take 2 percent or less on both axes are ignored. Content of 1920x800 in a
            // 1920x1080 video gives 0.74 and counts.
            if (std::min(cw, ch) < 0.98) {
                contentX = cw;
                contentY = ch;
            }
        }
    }
    const double ratio = pixelRatioOf(pane());
    auto fitAxis = [ratio](double share, double size) {
        const double pixels = std::min(share * size, size);
        // Rounds to whole points, but never beyond the view. At ratio 2, share 0.75 of 1001 pixels
        // is 750.75, which becomes 375 points or 750 pixels; a full share stops at 500 points.
        const double points = std::min(std::round(pixels / ratio), std::floor(size / ratio));
        return points * ratio;
    };
    const QSizeF fitted(fitAxis(contentX * coveredX, view.width()), fitAxis(contentY * coveredY, view.height()));
    if (fitted.width() >= view.width() - 0.5 && fitted.height() >= view.height() - 0.5)
        return;
    // Zoom and pan are adapted to the new size before the window is asked to change it.
    m_geometry.resizeKeepingPicture(view, m_geometry.zoom, m_geometry.pan, fitted);
    repaint();
    RhiMdiParentWindow* window = pane() ? pane()->window() : nullptr;
    // Only the first fit saves the size, so after several fits in a row the frame can still return
    // to the one before them.
    if (!(m_savedFrameSize.width() > 0.0 && m_savedFrameSize.height() > 0.0))
        m_savedFrameSize = window ? window->floatingVideoSize() : view / ratio;
    if (window)
        window->setFloatingVideoSize(fitted / ratio);
}

// Gives the floating frame the video's aspect by shortening one side of the saved size, or of the
// current size if none is saved. For 16:9 video, 800x600 becomes 800x450; for 4:3 video, 800x450
// becomes 600x450.
void VideoViewRhi::fitFloatingFrameToAspect()
{
    m_geometry.floating = isFloatingFrame();
    if (!m_geometry.floating || !m_geometry.isValid())
        return;
    const double ratio = pixelRatioOf(pane());
    const QSizeF current = m_geometry.viewSize / ratio;
    QSizeF base = m_savedFrameSize.width() > 0.0 && m_savedFrameSize.height() > 0.0 ? m_savedFrameSize : current;
    // Cleared before the early return below, so a saved size is used once and the next
    // fitFrameToVideo saves a new one.
    m_savedFrameSize = QSizeF(-1.0, -1.0);
    const double videoAspect = m_geometry.rotatedWidth() / m_geometry.rotatedHeight();
    const double frameAspect = base.width() / base.height();
    QSizeF wanted = frameAspect < videoAspect ? QSizeF(base.width(), base.width() / videoAspect)
                                              : QSizeF(base.height() * videoAspect, base.height());
    wanted = QSizeF(std::round(wanted.width()), std::round(wanted.height()));
    if (std::abs(wanted.width() - current.width()) < 0.5 && std::abs(wanted.height() - current.height()) < 0.5)
        return;
    if (RhiMdiParentWindow* window = pane() ? pane()->window() : nullptr)
        window->setFloatingVideoSize(wanted);
}

// Turns the shown frame number into a file and a time in it: frame 75 at 25 frames per second is
// 3.0 s on the timeline, which the segment maps to its file time. Without a segment the current
// file, or file 0, is taken at the timeline time. False in a gap or without a path.
bool VideoViewRhi::currentSourceFrame(QString& path, double& time)
{
    if (!(m_frameRate > 0.0) || m_geometry.videoWidth < 1 || m_geometry.videoHeight < 1)
        return false;
    const double t = m_currentFrame / m_frameRate;
    const VideoSegment segment = mapTimelineTime(t);
    if (segment.found && segment.gap)
        return false;
    int file = std::max(m_currentSourceFile, 0);
    time = t;
    if (segment.found) {
        file = segment.fileNumber;
        time = segment.fileTime;
    }
    VideoFileManager* files = m_document.videoFiles();
    path = files ? files->filePathOf(file) : QString();
    return !path.isEmpty();
}

// Opens the file anew on each call, so it costs far more than reading the shown picture. Callers
// must expect a null image.
QImage VideoViewRhi::decodeShownFrame(const QRect& region, bool mirrored, double rotation)
{
    QString path;
    double time = 0.0;
    if (!currentSourceFrame(path, time))
        return {};
    VideoFrameGrabber grabber;
    if (!grabber.open(path, true))
        return {};
    return grabber.frameAtTime(region, mirrored, time, rotation);
}

QImage VideoViewRhi::grabFrame(bool visibleOnly)
{
    const QRect region = visibleOnly ? m_geometry.visibleSourceRect() : QRect();
    return decodeShownFrame(region, m_geometry.mirrored, m_geometry.rotation);
}

QRect VideoViewRhi::detectContentRect()
{
    // Decoded whole, unmirrored and unturned, so the rectangle can be compared with videoWidth and
    // videoHeight.
    return CropDetector(CropDetectorParams { 24, 0.99, 2 }).detectRect(decodeShownFrame(QRect(), false, 0.0));
}
