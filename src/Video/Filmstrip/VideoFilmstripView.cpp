/*
 * Draws a strip by letting the model build into three sinks. For each frame the render thread
 * clears the sinks, asks the subclass for the time axis and runs the model, which draws back
 * through the private canvas methods; these pass thumbnails, frames and rectangles on to the
 * sinks. Sinks from an older graphics generation are set up again first. The thumbnail source
 * works in the background and asks the graph window for an update, which leads to the next build.
 */
#include "Video/Filmstrip/VideoFilmstripView.h"

#include "Rhi/Base/RhiGraphicsGeneration.h"
#include "Rhi/Base/RhiRenderContext.h"
#include "Rhi/Panes/MultiRhiWindow.h"
#include "Rhi/Window/RhiMdiParentWindow.h"
#include "Video/Filmstrip/FilmstripDocument.h"

#include <QContextMenuEvent>

namespace {
// The graph window of a pane, asked for a redraw from the thumbnail pool. The strip dies before
// its graph window, and no callback runs after the source's destructor returned.
std::function<void()> redrawOf(MultiRhiWindow* pane)
{
    RhiMdiParentWindow* window = pane ? pane->window() : nullptr;
    return [window] {
        if (window)
            window->requestUpdateFromThread();
    };
}
} // namespace

VideoFilmstripView::VideoFilmstripView(FilmstripDocument& document, MultiRhiWindow* pane, int id)
    : RhiChildWindow(pane, id)
    , m_document(document)
    , m_atlasSink(false, 1)
    , m_lineSink(1)
    , m_window(pane ? pane->window() : nullptr)
    , m_source(redrawOf(pane))
    , m_model(m_source)
{
    customUIChanged();
}

VideoFilmstripView::~VideoFilmstripView() = default;

bool VideoFilmstripView::backgroundColour(quint32& argb)
{
    argb = m_model.colours().background;
    return true;
}

void VideoFilmstripView::initialize(RhiRenderContext& ctx)
{
    // A generation of 0 means that the sinks were never set up.
    if (m_sinkGeneration != 0 && m_sinkGeneration == RhiGraphicsGeneration::current())
        return;
    initializeSinks(ctx);
}

void VideoFilmstripView::initializeSinks(RhiRenderContext& ctx)
{
    m_atlasSink.initializeAndUpload(ctx);
    m_frameSink.initializeAndUpload(ctx);
    m_lineSink.initializeAndUpload(ctx);
    m_sinkGeneration = RhiGraphicsGeneration::current();
    // The atlas sink has just been set up anew, so the model's record of the atlas must start
    // again with it.
    m_model.resetAtlas();
}

void VideoFilmstripView::synchronizeRenderThread(RhiRenderContext& ctx)
{
    // Tested here as well as in initialize, so that a frame is not built on sinks of an earlier
    // graphics generation.
    if (m_sinkGeneration == 0 || m_sinkGeneration != RhiGraphicsGeneration::current())
        initializeSinks(ctx);
    // Cleared before the early returns below, so that a strip without a time axis keeps nothing of
    // its last frame.
    m_atlasSink.clear();
    m_frameSink.clear();
    m_lineSink.clear();

    FilmstripModel::Frame frame;
    frame.width = geometry().width();
    frame.height = geometry().height();
    const bool axis = timeAxis(frame.mapping, frame.low, frame.high);
    // Set only while the model builds: createAtlas and uploadTile need its resource updates and
    // return false without it.
    m_ctx = &ctx;
    if (!axis) {
        // Still told of recording, so that no thumbnails are decoded meanwhile.
        m_source.setPaused(m_document.isRecording());
        m_ctx = nullptr;
        return;
    }
    const bool drawn = m_model.build(m_document, *this, frame);
    m_ctx = nullptr;
    if (!drawn || !ctx.renderer)
        return;
    for (RhiDrawableItem* sink : std::initializer_list<RhiDrawableItem*> { &m_atlasSink, &m_frameSink, &m_lineSink }) {
        sink->ensureBuffers();
        sink->enqueue(*ctx.renderer);
    }
}

void VideoFilmstripView::onResize(int width, int height)
{
    // A collapsed strip leaves the sinks at their last usable size.
    if (width < 1 || height < 1)
        return;
    m_atlasSink.onResize(width, height, 1.0);
    m_frameSink.onResize(width, height, 1.0);
    m_lineSink.onResize(width, height, 1.0);
}

void VideoFilmstripView::contextMenuEvent(QContextMenuEvent* event)
{
    m_document.showContextMenu(windowKind(), event ? event->globalPos() : QPoint(), this);
}

void VideoFilmstripView::customUIChanged()
{
    // Starts from the default colours, so only the background follows the document.
    FilmstripModel::Colours colours;
    colours.background = m_document.backgroundColour();
    m_model.setColours(colours);
    update();
}

void VideoFilmstripView::recordingStatusChanged(bool recording)
{
    m_source.setPaused(recording);
}

bool VideoFilmstripView::hasAtlas() const
{
    return m_atlasSink.textureWidth() > 0;
}

bool VideoFilmstripView::createAtlas(const QImage& image)
{
    if (!m_ctx)
        return false;
    m_atlasSink.createTexture(image, *m_ctx, true, false);
    m_atlasSink.uploadPendingImage(m_ctx->resourceUpdates);
    // Success is read from the texture itself, by the same test as hasAtlas.
    return m_atlasSink.textureWidth() > 0;
}

bool VideoFilmstripView::uploadTile(const QImage& image, const QRect& rect)
{
    return m_ctx && m_atlasSink.updateTexture(image, rect, m_ctx->resourceUpdates);
}

void VideoFilmstripView::addThumbnail(const QRect& dst, const QRect& src)
{
    m_atlasSink.addTexturedRect(dst, src);
}

void VideoFilmstripView::addFrame(double x, double y, double width, double height, uint32_t argb, double thickness)
{
    m_frameSink.addFrame(x, y, width, height, argb, false, thickness);
}

void VideoFilmstripView::addRect(double x, double y, double width, double height, uint32_t argb)
{
    m_lineSink.addRectF(x, y, width, height, argb);
}

void VideoFilmstripView::requestRedraw()
{
    // The QPointer becomes null when the window is destroyed, and the request is then dropped.
    if (m_window)
        m_window->requestUpdateFromThread();
}
