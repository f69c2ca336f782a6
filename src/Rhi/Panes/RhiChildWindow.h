#pragma once

// One view inside a pane. The pane reads the flags below when it rebuilds
// its tables and calls the drawing operations every frame; the defaults are
// those of a view that draws nothing of its own.
//
// Threads: geometry, flags and input belong to the main thread; the drawing
// operations (initialize, synchronizeRenderThread, enqueueDrawables,
// frameHook, paintBitmap) run on the render thread while the main thread is
// blocked in synchronisation.
// Ownership: the pane owns its children (it deletes them); the child owns
// its input object.

#include "Rhi/Gestures/GestureView.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>

#include <utility>

class MultiRhiWindow;
class QContextMenuEvent;
class RhiChildWindowInput;
struct RhiRenderContext;

class RhiChildWindow : public QObject, public GestureView {
    Q_OBJECT

public:
    RhiChildWindow(MultiRhiWindow* pane, int id);
    ~RhiChildWindow() override;

    virtual bool drawsWithRhi() { return false; }
    virtual bool hasSelectionBand() { return false; }
    // Horizontal span in pixels from the child's left edge.
    virtual std::pair<double, double> selectionSpan() { return { 0.0, 0.0 }; }
    virtual bool isDrawnPlain() { return true; }
    virtual void setFloatingResizeState(bool resizing, int mode);
    virtual bool hasVideoContent() { return false; }
    virtual bool showsPlaceholder() { return true; }
    virtual bool isVideoView() { return false; }
    virtual bool isStaffView() { return false; }
    virtual void stepFrames(int frames);
    virtual void togglePreview() { }
    // When true, the child's rectangle is filled with argb.
    virtual bool backgroundColour(quint32& argb);
    virtual bool usesBitmapAtlas() { return false; }
    virtual bool wantsFrameHook() { return false; }
    virtual bool paintBitmap() { return false; }
    virtual int rulerAxisIndex() { return -1; }
    virtual void setGeometry(const QRect& rect);
    virtual void synchronizeRenderThread(RhiRenderContext& ctx);
    virtual void initialize(RhiRenderContext& ctx);
    virtual void enqueueDrawables(RhiRenderContext& ctx);
    virtual void frameHook() { }
    virtual void update();
    virtual RhiChildWindowInput* createInput();
    virtual void onResize(int width, int height);
    virtual void contextMenuEvent(QContextMenuEvent* event);

    QRect gestureViewRect() const override { return m_geometry; }
    bool event(QEvent* event) override;

    RhiChildWindowInput* input();
    // A point of the view in device pixels, as its events give it, on the screen (logical pixels).
    QPoint mapToGlobal(QPoint local) const;
    QPoint mapFromGlobal(QPointF global) const;
    // Queues the viewport of the geometry and records its origin in the pane.
    void enqueueOwnViewport(RhiRenderContext& ctx);

    int id() const { return m_id; }
    MultiRhiWindow* pane() const;
    const QRect& geometry() const { return m_geometry; }
    const QRect& clipRect() const { return m_clipRect; }
    const QRect& localRect() const { return m_localRect; }
    const QRect& outerRect() const { return m_outerRect; }
    void setClipRect(const QRect& rect) { m_clipRect = rect; }
    void setOuterRect(const QRect& rect) { m_outerRect = rect; }
    bool isDrawnByWindow() const { return m_drawnByWindow; }
    void setDrawnByWindow(bool on) { m_drawnByWindow = on; }
    bool fillsPane() const { return m_fillsPane; }
    void setFillsPane(bool on) { m_fillsPane = on; }

private:
    friend class MultiRhiWindow;

    int m_id;
    QRect m_geometry { 0, 0, 0, 0 };
    QRect m_clipRect { 0, 0, 0, 0 };
    QRect m_localRect { 0, 0, 0, 0 };
    QRect m_outerRect { 0, 0, 0, 0 };
    bool m_drawnByWindow = false;
    bool m_fillsPane = false;
    RhiChildWindowInput* m_input = nullptr;
    MultiRhiWindow* m_pane;
    QPointer<MultiRhiWindow> m_panePtr;
};
