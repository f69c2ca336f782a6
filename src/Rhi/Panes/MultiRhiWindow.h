#pragma once

// One document pane of the graph window: it holds the views of the document
// (child windows), sorts them into the lists that the per-frame step walks,
// draws their backgrounds, selection bands and rulers, uploads the pictures
// of the QPainter views into one pane-sized texture and lets the RHI views
// enqueue their own drawables, each in its own viewport.
//
// Threads: synchronizeRenderThread, initialize, rebuildRectTables and
// resizeGLInner run on the render thread while the main thread is blocked
// in synchronisation; setRect, the child list changes and the engine
// notifications run on the main thread and only raise flags or ask for an
// update.
// Ownership: the pane owns its children and its sinks; the window, the
// parent view and the session are not owned; the parent view and the
// session outlive the pane.

#include "Rhi/Base/RhiCleanupHook.h"
#include "Rhi/Sinks/LineSinkRhi.h"
#include "Rhi/Sinks/TexturedRectSinkRhi.h"
#include "Rhi/Window/RhiMdiParentWindow.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>

#include <vector>

class QEvent;
class RhiBitmapChildWindow;
class RhiChildWindow;
class RhiPaneSession;
struct RhiRenderContext;

class MultiRhiWindow : public QObject {
    Q_OBJECT

public:
    // What the pane needs of the view container that holds it.
    class MultiOpenGLParentView {
    public:
        virtual ~MultiOpenGLParentView() = default;
        virtual bool handlePaneEvent(QEvent* event) = 0;
        // The rectangle the selection band spans (the wave view's, where the selection's pixel
        // columns start), in the child windows' coordinates; empty when there is none.
        virtual QRect overlayRect() const = 0;
        virtual QRect currentViewOuterRect() const = 0;
        // The rectangle of visible pane index in window device pixels.
        virtual QRect paneRectPx(int index) const = 0;
        // A child takes over the press in progress (a drag begun on a scale that the child's
        // selection follows): the press's further events go to it until the release.
        virtual void deferToChildWindow(RhiChildWindow* child) { (void)child; }
    };

    MultiRhiWindow(RhiMdiParentWindow* window, MultiOpenGLParentView* parentView, RhiPaneSession* session);
    ~MultiRhiWindow() override;

    void synchronizeRenderThread(RhiRenderContext& ctx);
    void initialize(RhiRenderContext& ctx);
    void rebuildRectTables(int paneX, int paneY, QRhiResourceUpdateBatch* batch);
    void resizeGLInner(int width, int height, RhiRenderContext& ctx);

    void setRect(const QRect& rect);
    void addChildWindow(RhiChildWindow* child);
    void removeChildWindow(RhiChildWindow* child);
    void sortChildWindowsById();
    RhiChildWindow* childWindowById(int id) const;
    // The child takes over the press in progress (the parent view's deferToChildWindow).
    void childTakesPress(RhiChildWindow* child);
    void setPaneIndex(int index);

    QPoint mapToGlobal(QPoint p, bool devicePixels) const;
    QPoint mapFromGlobal(QPoint p, bool devicePixels) const;
    bool event(QEvent* event) override;

    // Engine notifications.
    void toneGeneratorOptionsChanged();
    void activeSessionChanged(RhiPaneSession* active);
    void invalidateRulers() { toneGeneratorOptionsChanged(); }
    void restartRepaintTimer();

    RhiMdiParentWindow* window() const { return m_window.data(); }
    RhiPaneSession* session() const { return m_session; }
    const std::vector<RhiChildWindow*>& children() const { return m_children; }
    const std::vector<RhiChildWindow*>& finalPassChildren() const { return m_finalPassChildren; }
    const QRect& rect() const { return m_rect; }
    const QRect& syncedRect() const { return m_syncedRect; }
    int paneIndex() const { return m_paneIndex; }
    bool isInitialized() const { return m_hasInitializedGL; }
    bool needsRectTables() const { return m_needToRebuildRectTables; }
    QPoint lastViewportOrigin() const { return m_lastViewportOrigin; }
    void setLastViewportOrigin(QPoint origin) { m_lastViewportOrigin = origin; }
    // Bottom-left-origin viewport of a window rectangle.
    QRectF viewportFor(const QRect& r) const;

    const LineSinkRhi& backgroundSink() const { return m_backgroundSink; }
    const LineSinkRhi& rulerSink() const { return m_rulerSink; }
    const TexturedRectSinkRhi& atlasSink() const { return m_atlasSink; }

private:
    friend class RhiChildWindow;

    struct ColouredRect {
        double x, y, width, height;
        quint32 color;
        bool operator==(const ColouredRect&) const = default;
    };

    void addSelectionBand(const QRect& area, double start, double end, int paneX, int paneY, quint32 color);
    void rebuildRulers(const QRect& pane);
    int windowHeightPx() const;

    std::vector<RhiChildWindow*> m_children;
    std::vector<RhiChildWindow*> m_selectionChildren;
    std::vector<RhiChildWindow*> m_rhiChildren;
    std::vector<RhiChildWindow*> m_plainChildren;
    std::vector<RhiChildWindow*> m_rulerChildren;
    std::vector<RhiChildWindow*> m_frameHookChildren;
    std::vector<RhiChildWindow*> m_finalPassChildren;
    std::vector<RhiBitmapChildWindow*> m_bitmapChildren;
    // Guarded: the window may go before its panes.
    QPointer<RhiMdiParentWindow> m_window;
    MultiOpenGLParentView* m_parentView;
    bool m_hasInitializedGL = false;
    RhiCleanupHook m_cleanupHook;
    bool m_sizeHasChanged = false;
    bool m_needToRebuildRectTables = true;
    int m_lastWantedUploads = -1;
    int m_lastDoneUploads = 0;
    bool m_rulersDirty = true;
    bool m_suppressed = false;
    LineSinkRhi m_backgroundSink { 0 };
    int m_staticRectCount = 0;
    // This frame's selection bands and those in backgroundSink (pane pixels).
    std::vector<ColouredRect> m_bands;
    std::vector<ColouredRect> m_drawnBands;
    LineSinkRhi m_rulerSink { 1 };
    // The ruler lines in rulerSink (pane pixels).
    std::vector<ColouredRect> m_drawnRulerLines;
    TexturedRectSinkRhi m_atlasSink { true, 0 };
    RhiPaneSession* m_session;
    QPoint m_lastViewportOrigin;
    QRect m_rect { 0, 0, 0, 0 };
    QRect m_syncedRect { 0, 0, 0, 0 };
    int m_paneIndex = -1;
};
