#pragma once

// A thin child window of a document window with thumbnails of the document's video along a time
// axis, each where its frame lies on the audio time line (FilmstripModel says what it shows). The
// variants differ in whose time axis they follow: the wave view's or the time ruler's. While the
// engine records, no thumbnails are decoded and the strip shows what its atlas holds.
//
// Threads: construction, destruction, customUIChanged, recordingStatusChanged and the context
// menu on the main thread; initialize, synchronizeRenderThread and onResize on the render thread
// while the main thread waits. The thumbnail source's callback runs on a pool thread and only
// asks the graph window for a redraw.
// Ownership: the pane owns the strip; the strip owns its sinks, its thumbnail source and its
// model; the document is not owned and outlives the strip.

#include "Core/Listeners/CustomUIListener.h"
#include "Core/Listeners/RecordingStatusListener.h"
#include "Rhi/Panes/RhiChildWindow.h"
#include "Rhi/Sinks/LineSinkRhi.h"
#include "Rhi/Sinks/TexturedRectSinkRhi.h"
#include "Rhi/Sinks/ThickFrameSinkRhi.h"
#include "Video/Filmstrip/FilmstripCanvas.h"
#include "Video/Filmstrip/FilmstripModel.h"
#include "Video/Filmstrip/VideoThumbnailSource.h"

#include <QPointer>

#include <utility>

class FilmstripDocument;
class RhiMdiParentWindow;

class VideoFilmstripView : public RhiChildWindow,
                           public CustomUIListener,
                           public RecordingStatusListener,
                           private FilmstripCanvas {
public:
    VideoFilmstripView(FilmstripDocument& document, MultiRhiWindow* pane, int id);
    ~VideoFilmstripView() override;

    // RhiChildWindow
    // The strip is drawn in its pane's frame, never by the graph window's final pass.
    bool drawsWithRhi() override { return true; }
    bool backgroundColour(quint32& argb) override;
    void initialize(RhiRenderContext& ctx) override;
    void synchronizeRenderThread(RhiRenderContext& ctx) override;
    void onResize(int width, int height) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

    void customUIChanged() override;
    void recordingStatusChanged(bool recording) override;

    // The host's time axis and its visible audio frames [low, high); false without one.
    virtual bool timeAxis(TimeAxisMapping& mapping, double& low, double& high) = 0;
    // The window kind of the context menu.
    virtual int windowKind() const = 0;

    FilmstripDocument& document() const { return m_document; }
    const FilmstripModel& model() const { return m_model; }
    const VideoThumbnailSource& thumbnailSource() const { return m_source; }

private:
    // FilmstripCanvas over the sinks, inside the frame being built.
    bool hasAtlas() const override;
    bool createAtlas(const QImage& image) override;
    bool uploadTile(const QImage& image, const QRect& rect) override;
    void addThumbnail(const QRect& dst, const QRect& src) override;
    void addFrame(double x, double y, double width, double height, uint32_t argb, double thickness) override;
    void addRect(double x, double y, double width, double height, uint32_t argb) override;
    void requestRedraw() override;

    void initializeSinks(RhiRenderContext& ctx);

    FilmstripDocument& m_document;
    TexturedRectSinkRhi m_atlasSink;
    ThickFrameSinkRhi m_frameSink;
    LineSinkRhi m_lineSink;
    uint64_t m_sinkGeneration = 0;
    QPointer<RhiMdiParentWindow> m_window;
    VideoThumbnailSource m_source;
    FilmstripModel m_model;
    RhiRenderContext* m_ctx = nullptr;
};
