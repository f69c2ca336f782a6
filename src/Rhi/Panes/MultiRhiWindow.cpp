/*
 * Draws one pane of the graph window from a list of child windows that it owns. Changes to the
 * list or the rectangle raise flags; synchronizeRenderThread does the work: it initialises the
 * sinks, resizes them, rebuilds the lists per kind of child and queues the frame. These steps must
 * keep their order, as each can raise the flag that the next one reads. Queued in turn are
 * background and selection bands, the bitmap atlas, the child windows and the rulers. When the
 * device's resources go, a hook lowers m_hasInitializedGL and the next frame builds them again.
 */
#include "Rhi/Panes/MultiRhiWindow.h"

#include "Rhi/Base/RhiDeviceLoss.h"
#include "Rhi/Base/RhiRenderContext.h"
#include "Rhi/Panes/RhiBitmapChildWindow.h"
#include "Rhi/Panes/RhiChildWindow.h"
#include "Rhi/Panes/RhiPaneSession.h"
#include "Rhi/Shaders/RhiDiagnostics.h"
#include "Rhi/Viewport/RhiRenderer.h"
#include "Rhi/Window/RhiMdiParentWindow.h"
#include "Settings/Colors/ColorTable.h"

#include <QEvent>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {
// Halves go away from zero: 2.5 gives 3 and -2.5 gives -3.
int roundHalfAway(double v)
{
    return int(std::lround(v));
}

// Clamps before the cast, because converting a double outside the range of int is undefined.
int clampToInt(double v)
{
    return int(std::clamp(std::round(v), double(INT_MIN), double(INT_MAX)));
}

// Replaces the alpha byte and keeps the colour: 0xFF102030 becomes 0x7F102030.
quint32 withHalfAlpha(quint32 argb)
{
    return (argb & 0x00FFFFFFu) | 0x7F000000u;
}
}

// Only stores the pointers; GPU resources wait for the first synchronisation. The session is used
// there without a null check, while window and parent view may be null.
MultiRhiWindow::MultiRhiWindow(
    RhiMdiParentWindow* window, MultiOpenGLParentView* parentView, RhiPaneSession* session)
    : m_window(window)
    , m_parentView(parentView)
    , m_session(session)
{
}

MultiRhiWindow::~MultiRhiWindow()
{
    if (m_window)
        m_window->paneDestroyed(this);
    // The list is emptied before the first delete, so a child that removes itself while being
    // destroyed cannot disturb this loop. The clear() is needed because a moved-from vector has no
    // guaranteed content.
    const std::vector<RhiChildWindow*> children = std::move(m_children);
    m_children.clear();
    for (RhiChildWindow* child : children) {
        // Cuts both links back, so that the child's destruction cannot reach this half-destroyed
        // pane through them.
        child->m_pane = nullptr;
        child->m_panePtr.clear();
        delete child;
    }
    // The hook's function captures this and must not be called after the pane is gone.
    m_cleanupHook.detach();
}

QRectF MultiRhiWindow::viewportFor(const QRect& r) const
{
    // Flips y, as the viewport counts from the bottom edge. QRect::bottom() is the last row
    // inside, hence the -1: in a window 600 high, top 100 and height 200 give bottom 299 and y =
    // 300.
    return QRectF(r.left(), windowHeightPx() - 1 - r.bottom(), r.width(), r.height());
}

int MultiRhiWindow::windowHeightPx() const
{
    return m_window ? m_window->pixelSize().height() : 0;
}

void MultiRhiWindow::synchronizeRenderThread(RhiRenderContext& ctx)
{
    if (!m_hasInitializedGL)
        initialize(ctx);
    // Checked after initialize, which can itself lose the device. The flags and slider changes are
    // left as they are, so a later frame still finds them.
    if (!ctx.rhi || RhiDeviceLoss::isLost(ctx.rhi)) {
        logRhiAfterTeardown(QStringLiteral(
            "MultiRhiWindow::synchronizeRenderThread - device died mid-sync, abandoning this frame"));
        return;
    }
    if (!m_hasInitializedGL)
        return;
    RhiRenderer& renderer = *ctx.renderer;
    // The session's rectangle counts here, not the one given to setRect.
    const QRect r = m_session->paneRect();
    m_syncedRect = r;
    // The tile may change without a setRect from the container.
    if (!r.isEmpty() && QSize(m_atlasSink.textureWidth(), m_atlasSink.textureHeight()) != r.size())
        m_sizeHasChanged = true;
    // Must come before the rebuild below: it raises m_needToRebuildRectTables, so that the lists
    // match the new texture in the same frame.
    if (m_sizeHasChanged)
        resizeGLInner(r.width(), r.height(), ctx);

    const bool any = std::any_of(
        m_children.begin(), m_children.end(), [](RhiChildWindow* child) { return child->fillsPane(); });
    // Leaving the suppressed state needs a rebuild, because the suppressed frames emptied the
    // background sink.
    if (!any && m_suppressed)
        m_needToRebuildRectTables = true;
    m_suppressed = any;

    if (m_needToRebuildRectTables)
        rebuildRectTables(r.left(), r.top(), ctx.resourceUpdates);

    // A child that fills the pane hides the rest: nothing is queued here and no child is
    // synchronised.
    if (any) {
        m_backgroundSink.clear();
        m_staticRectCount = 0;
        m_session->clearSliderChanges();
        return;
    }

    const quint32 bandColor = ColorTable::getColorWithAlpha(ColorTable::SelectedBackground);
    // Without a parent view the area is empty and the pane-wide band is left out.
    const QRect bandArea = m_parentView ? m_parentView->overlayRect() : QRect();
    double start = 0.0;
    double end = 0.0;
    m_bands.clear();
    if (!bandArea.isEmpty() && m_session->selectionColumns(start, end))
        addSelectionBand(bandArea, start, end, r.left(), r.top(), bandColor);
    for (RhiChildWindow* child : m_selectionChildren) {
        const auto [s, e] = child->selectionSpan();
        // addSelectionBand takes right and bottom as exclusive edges, but QRect's are inclusive:
        // left 10 and width 100 give right() 109, which becomes 110.
        if (s < e && !child->geometry().isEmpty())
            addSelectionBand(child->geometry().adjusted(0, 0, 1, 1), s, e, r.left(), r.top(), bandColor);
    }
    // Unchanged bands stay in the sink, so that an unchanged frame uploads nothing.
    if (m_bands != m_drawnBands
        || m_backgroundSink.recordCount() != m_staticRectCount + int(m_drawnBands.size())) {
        // The sink holds the static rectangles first and the bands behind them, so cutting it to
        // the static count removes just the old bands. The count test above catches a rebuild:
        // with 3 static rectangles and 2 bands, a fresh sink holds 3 records instead of 5, and
        // equal bands are still added again.
        m_backgroundSink.resizeRects(m_staticRectCount);
        for (const ColouredRect& band : m_bands)
            m_backgroundSink.addRectF(band.x, band.y, band.width, band.height, band.color);
        m_drawnBands = m_bands;
    }

    // The viewport is queued ahead of the drawables that are placed in it.
    renderer.enqueueViewportChange(viewportFor(r));
    if (m_backgroundSink.isInitialized())
        renderer.appendDrawable(&m_backgroundSink);
    if (m_atlasSink.isInitialized())
        renderer.appendDrawable(&m_atlasSink);

    // Each child gets its own viewport and is synchronised before it queues its drawables.
    for (RhiChildWindow* child : m_rhiChildren) {
        renderer.enqueueViewportChange(viewportFor(child->geometry()));
        child->synchronizeRenderThread(ctx);
        child->enqueueDrawables(ctx);
    }

    // The rulers move with a drag, a zoom of the frequency axis and a new layout: their lines are
    // placed again in every frame.
    const bool hasRulers = !m_session->rulers(0).empty() || !m_session->rulers(1).empty();
    // Computed here but queued at the end, over the children. Without rulers the sink keeps its
    // old lines and is simply not queued.
    if (hasRulers)
        rebuildRulers(r);

    int wanted = 0;
    int done = 0;
    QRect first;
    for (RhiBitmapChildWindow* child : m_bitmapChildren) {
        // Three images take turns, 0, 1, 2, 0: the new picture is noted for upload and m_nextIndex
        // moves on to another image.
        if (child->paintBitmap()) {
            child->m_uploadPending = true;
            child->m_uploadIndex = child->m_nextIndex;
            child->m_nextIndex = child->m_nextIndex == 2 ? 0 : child->m_nextIndex + 1;
        }
        // A picture refused in an earlier frame is still pending and is tried again, even if
        // nothing was painted now.
        if (!child->m_uploadPending)
            continue;
        if (wanted++ == 0)
            first = child->clipRect();
        const QImage& image = child->m_images[size_t(child->m_uploadIndex)];
        // The atlas covers the pane, so its coordinates start at the pane's corner: with the pane
        // at x 400, a clip rectangle at 450 lands at 50.
        const QRect target = child->clipRect().translated(-r.left(), -r.top());
        // A child laid out for another rectangle than the atlas' waits for its next layout: the
        // update is asked for only inside the texture. The image form converts the RGB32 (BGRA in
        // memory) picture to the texture's RGBA.
        const QRect texture(0, 0, m_atlasSink.textureWidth(), m_atlasSink.textureHeight());
        if (!image.isNull() && image.size() == target.size() && texture.contains(target)
            && m_atlasSink.updateTexture(image, target, ctx.resourceUpdates)) {
            // Lowered only after a successful upload; otherwise the picture would be lost until
            // the child paints again.
            child->m_uploadPending = false;
            ++done;
        }
    }
    // Logs when the counts change, not in every frame.
    if (wanted != m_lastWantedUploads || done != m_lastDoneUploads) {
        m_lastWantedUploads = wanted;
        m_lastDoneUploads = done;
        const QString texture = m_atlasSink.textureWidth() > 0
            ? QStringLiteral("%1x%2").arg(m_atlasSink.textureWidth()).arg(m_atlasSink.textureHeight())
            : QStringLiteral("NONE");
        logRhiAfterTeardown(
            QStringLiteral("bitmap atlas: %1 children, %2 wanted upload, %3 uploaded; first rect "
                           "%4,%5 %6x%7 vs texture %8; session offset %9,%10")
                .arg(m_bitmapChildren.size())
                .arg(wanted)
                .arg(done)
                .arg(first.left())
                .arg(first.top())
                .arg(first.width())
                .arg(first.height())
                .arg(texture)
                .arg(r.left())
                .arg(r.top()));
    }

    // These children are queued without a synchronizeRenderThread call.
    for (RhiChildWindow* child : m_plainChildren) {
        renderer.enqueueViewportChange(viewportFor(child->geometry()));
        child->enqueueDrawables(ctx);
    }
    for (RhiChildWindow* child : m_frameHookChildren)
        child->frameHook();
    if (hasRulers) {
        // The loops above leave the viewport of the last child, so the pane's is set again for the
        // rulers.
        renderer.enqueueViewportChange(viewportFor(r));
        if (m_rulerSink.isInitialized())
            renderer.appendDrawable(&m_rulerSink);
    }
    m_session->clearSliderChanges();
}

// Adds one band clipped to the area, with start and end counted from the area's left edge and the
// result relative to the pane.
void MultiRhiWindow::addSelectionBand(
    const QRect& area, double start, double end, int paneX, int paneY, quint32 color)
{
    // A child's area comes with its right and bottom edges as x2 + 1 and y2 + 1.
    const int startPx = area.left() + roundHalfAway(start);
    // With an area from 100 to 300, start -20.4 and end 50.5 give 80 and 151. Clipping makes that
    // 100 to 151, and a pane at x 40 stores x 60 with width 51.
    const int endPx = area.left() + roundHalfAway(end);
    // Nothing to draw if the selection begins at or beyond the right edge or ends before the first
    // pixel.
    if (startPx >= area.right() || roundHalfAway(end) < 1)
        return;
    const int x1 = std::max(startPx, area.left());
    const int x2 = std::min(endPx, area.right());
    m_bands.push_back({ double(x1 - paneX), double(area.top() - paneY), double(x2 - x1),
        double(area.bottom() - area.top()), color });
}

// Sorts the children into the lists that the frame walks and refills the background and atlas
// sinks. The lists hold plain pointers, so this must run after a child was added or removed and
// before the lists are used.
void MultiRhiWindow::rebuildRectTables(int paneX, int paneY, QRhiResourceUpdateBatch* batch)
{
    m_backgroundSink.clear();
    m_staticRectCount = 0;
    m_atlasSink.clear();
    m_selectionChildren.clear();
    m_rhiChildren.clear();
    m_plainChildren.clear();
    m_rulerChildren.clear();
    m_frameHookChildren.clear();
    m_finalPassChildren.clear();
    m_bitmapChildren.clear();
    for (RhiChildWindow* child : m_children) {
        const QRect g = child->geometry();
        quint32 color = 0;
        if (child->backgroundColour(color))
            m_backgroundSink.addRectF(g.left() - paneX, g.top() - paneY, g.width(), g.height(), color);
        if (child->hasSelectionBand())
            m_selectionChildren.push_back(child);
        // The first match wins, so a child is in at most one of these three lists. The lists below
        // are independent of them.
        if (child->drawsWithRhi())
            m_rhiChildren.push_back(child);
        else if (child->isDrawnByWindow())
            m_finalPassChildren.push_back(child);
        else if (child->isDrawnPlain())
            m_plainChildren.push_back(child);
        if (child->rulerAxisIndex() >= 0)
            m_rulerChildren.push_back(child);
        if (child->wantsFrameHook())
            m_frameHookChildren.push_back(child);
        auto* bitmap = dynamic_cast<RhiBitmapChildWindow*>(child);
        if (bitmap && bitmap->usesBitmapAtlas()) {
            m_bitmapChildren.push_back(bitmap);
            const QRect place = child->clipRect().translated(-paneX, -paneY);
            // Source and target are the same rectangle, because each picture lies in the atlas
            // where it appears in the pane.
            m_atlasSink.addTexturedRect(place, place);
            // The texture may have just been recreated empty, so each child is asked for its
            // picture again.
            child->update();
        }
    }
    // Taken before any band is added; the synchronisation relies on it to tell static rectangles
    // from bands.
    m_staticRectCount = m_backgroundSink.recordCount();
    m_atlasSink.upload(batch);
    const bool missing = !m_bitmapChildren.empty() && m_atlasSink.textureWidth() <= 0;
    logRhiAfterTeardown(
        QStringLiteral("MultiRhiWindow::rebuildRectTables - %1 child windows, %2 bitmap children, "
                       "sink texture %3")
            .arg(m_children.size())
            .arg(m_bitmapChildren.size())
            .arg(missing ? QStringLiteral("MISSING - copy rects dropped, staying dirty")
                         : QStringLiteral("present")));
    // Without a texture the flag stays up and each following frame tries again.
    m_needToRebuildRectTables = missing;
    m_rulersDirty = true;
}

void MultiRhiWindow::resizeGLInner(int width, int height, RhiRenderContext& ctx)
{
    // The ratio is 1.0 because the pane's rectangle is already in device pixels.
    m_backgroundSink.onResize(width, height, 1.0);
    m_atlasSink.onResize(width, height, 1.0);
    m_rulerSink.onResize(width, height, 1.0);
    bool recreated = false;
    // An empty pane gets no texture. After a failed creation the size comparison in
    // synchronizeRenderThread raises the flag again while texture and pane differ.
    if (width > 0 && height > 0) {
        QImage image(width, height, QImage::Format_RGB32);
        image.setDevicePixelRatio(1.0);
        image.fill(Qt::transparent);
        recreated = m_atlasSink.createTexture(image, ctx, false, false);
    }
    m_sizeHasChanged = false;
    m_needToRebuildRectTables = true;
    logRhiAfterTeardown(QStringLiteral("MultiRhiWindow::resizeGLInner - texturedRects texture %1x%2 (%3)")
                            .arg(width)
                            .arg(height)
                            .arg(recreated ? QStringLiteral("recreated, empty")
                                           : QStringLiteral("not recreated - same size, or create failed")));
}

void MultiRhiWindow::initialize(RhiRenderContext& ctx)
{
    // Attached before the resources are created. When it runs, it raises all flags needed to build
    // everything anew in the next synchronisation.
    m_cleanupHook.attach(ctx.rhi, [this] {
        m_hasInitializedGL = false;
        m_sizeHasChanged = true;
        m_needToRebuildRectTables = true;
        logRhiAfterTeardown(
            QStringLiteral("MultiRhiWindow hook (session pane): cleared m_hasInitializedGL, raised "
                           "m_needToRebuildRectTables and m_sizeHasChanged"));
    });
    if (m_hasInitializedGL)
        return;
    logRhiAfterTeardown(QStringLiteral("MultiRhiWindow::initialize - rebuilding sinks for %1 child windows")
                            .arg(m_children.size()));
    m_backgroundSink.initializeAndUpload(ctx);
    m_atlasSink.initializeAndUpload(ctx);
    m_rulerSink.initializeAndUpload(ctx);
    for (RhiChildWindow* child : m_children)
        child->initialize(ctx);
    // Stays false if the device was lost on the way, so that the next frame starts over.
    m_hasInitializedGL = ctx.rhi && !RhiDeviceLoss::isLost(ctx.rhi);
    if (!m_hasInitializedGL)
        logRhiAfterTeardown(QStringLiteral(
            "MultiRhiWindow::initialize - device removed during initialise, gate left down for a retry"));
}

void MultiRhiWindow::rebuildRulers(const QRect& pane)
{
    const quint32 colors[2] = { withHalfAlpha(ColorTable::getColorWithAlpha(ColorTable::RulerLine)),
        withHalfAlpha(ColorTable::getColorWithAlpha(ColorTable::ResonanceLine)) };
    // Lines are 2k + 1 pixels wide to sit centred on their pixel: width 1 gives k 0 and 1 pixel,
    // width 3 gives k 1 and 3 pixels, and width 2 is rounded up to 3.
    const int k = roundHalfAway(0.5 * ColorTable::getScaledLineWidth(ColorTable::RulerLine) - 0.5);
    std::vector<ColouredRect> lines;
    for (RhiChildWindow* child : m_rulerChildren) {
        const int axis = child->rulerAxisIndex();
        bool horizontal = false;
        int length = 0;
        if (!m_session->rulerAxis(axis, horizontal, length))
            continue;
        const QRect g = child->geometry().translated(-pane.left(), -pane.top());
        // Only a child that spans the whole axis shows it: a line of a shorter one (a time or an
        // amplitude scale that keeps axis 0 for its own rulers) would fall into its neighbours.
        const int along = horizontal ? g.width() : g.height();
        for (int list = 0; list < 2; ++list) {
            for (RhiPaneRuler& ruler : m_session->rulers(list)) {
                const int p = roundHalfAway(m_session->frequencyToPixel(axis, ruler.frequency));
                // Stored before the visibility test, so a ruler outside the visible range has its
                // coordinate too.
                ruler.axisCoordinates.insert(axis, p);
                if (p < 0 || p > length || along < length)
                    continue;
                // A horizontal axis gives upright lines: with the child at x 20, p 100 and k 1,
                // the line starts at 119 and covers 119 to 121.
                if (horizontal)
                    lines.push_back({ double(g.left() + p - k), double(g.top()), double(2 * k + 1),
                        double(g.height()), colors[list] });
                else
                    lines.push_back({ double(g.left()), double(g.top() + p - k), double(g.width()),
                        double(2 * k + 1), colors[list] });
            }
        }
    }
    // Unchanged lines stay in the sink, so that a frame whose rulers did not move uploads nothing.
    if (m_rulersDirty || lines != m_drawnRulerLines) {
        // After a table rebuild or a changed option the dirty flag forces this even for equal
        // lines.
        m_rulerSink.clear();
        for (const ColouredRect& line : lines)
            m_rulerSink.addRectF(line.x, line.y, line.width, line.height, line.color);
        m_drawnRulerLines = std::move(lines);
    }
    m_rulersDirty = false;
}

void MultiRhiWindow::setRect(const QRect& rect)
{
    if (rect == m_rect)
        return;
    m_rect = rect;
    m_sizeHasChanged = true;
    m_needToRebuildRectTables = true;
    // Empty until the next synchronisation stores the rectangle it really used.
    m_syncedRect = QRect(0, 0, 0, 0);
}

void MultiRhiWindow::addChildWindow(RhiChildWindow* child)
{
    // A child added twice is listed once. From here on the pane owns it and deletes it in its
    // destructor.
    if (std::find(m_children.begin(), m_children.end(), child) == m_children.end())
        m_children.push_back(child);
    m_needToRebuildRectTables = true;
}

void MultiRhiWindow::removeChildWindow(RhiChildWindow* child)
{
    // Takes the child out without deleting it, so ownership goes back to the caller. The lists per
    // kind still hold the pointer; the flag makes the next synchronisation refill them before it
    // walks them.
    m_children.erase(std::remove(m_children.begin(), m_children.end(), child), m_children.end());
    m_needToRebuildRectTables = true;
}

void MultiRhiWindow::sortChildWindowsById()
{
    // The order of this list is the drawing order within each kind. The stable sort keeps children
    // with equal ids in the order they were added.
    std::stable_sort(m_children.begin(), m_children.end(),
        [](const RhiChildWindow* a, const RhiChildWindow* b) { return a->id() < b->id(); });
    m_needToRebuildRectTables = true;
}

void MultiRhiWindow::childTakesPress(RhiChildWindow* child)
{
    if (m_parentView)
        m_parentView->deferToChildWindow(child);
}

RhiChildWindow* MultiRhiWindow::childWindowById(int id) const
{
    // With duplicate ids the first in list order is returned.
    for (RhiChildWindow* child : m_children)
        if (child->id() == id)
            return child;
    return nullptr;
}

void MultiRhiWindow::setPaneIndex(int index)
{
    m_paneIndex = index;
    // Other indices are stored but give the window no rectangle.
    if (m_parentView && m_window && (index == 0 || index == 1))
        m_window->setPaneRect(index, m_parentView->paneRectPx(index));
}

QPoint MultiRhiWindow::mapToGlobal(QPoint p, bool devicePixels) const
{
    if (!m_window)
        return p;
    const double ratio = m_window->devicePixelRatio();
    QPoint local = p;
    // The window maps logical points, so device pixels are divided first: at ratio 1.5, x 300
    // becomes 200 and 301 becomes 201.
    if (devicePixels)
        local = QPoint(clampToInt(p.x() / ratio), clampToInt(p.y() / ratio));
    return m_window->mapToGlobal(local);
}

QPoint MultiRhiWindow::mapFromGlobal(QPoint p, bool devicePixels) const
{
    if (!m_window)
        return p;
    const QPoint mapped = m_window->mapFromGlobal(p);
    if (!devicePixels)
        return mapped;
    // The reverse order of mapToGlobal: map first, then scale the logical result up to device
    // pixels.
    const double ratio = m_window->devicePixelRatio();
    return QPoint(clampToInt(mapped.x() * ratio), clampToInt(mapped.y() * ratio));
}

bool MultiRhiWindow::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Leave:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
        // The parent view decides whether the event counts as handled. Without one the answer is
        // false, and QObject::event is not asked.
        return m_parentView ? m_parentView->handlePaneEvent(event) : false;
    default:
        return QObject::event(event);
    }
}

void MultiRhiWindow::toneGeneratorOptionsChanged()
{
    // Makes the next frame with rulers refill their sink; the update request brings that frame
    // about.
    m_rulersDirty = true;
    if (m_window)
        m_window->requestUpdate();
}

void MultiRhiWindow::activeSessionChanged(RhiPaneSession* active)
{
    // Reacts only in the pane whose own session became active, and only if it has one of the two
    // window slots.
    if (active == m_session && m_window && m_parentView && (m_paneIndex == 0 || m_paneIndex == 1))
        m_window->setPaneRect(m_paneIndex, m_parentView->currentViewOuterRect());
}

void MultiRhiWindow::restartRepaintTimer()
{
    if (m_window)
        m_window->restartRepaintTimer();
}
