#pragma once

// Draws the window's drawables beneath the QML scene. Created by the
// viewport item on the render thread; each frame it synchronises (the window
// fills the draw list), uploads before the render pass and records inside
// it, before the QML items.
//
// The engine's update mutex is only ever tried on the render thread: when
// the main thread holds it (and may be waiting for this thread), the frame's
// drawables are skipped and another frame is asked for, so the two threads
// cannot deadlock. A frame whose scene generation changed after the sync is
// neither uploaded nor drawn.
//
// Threads: render thread only, except that it is deleted on the render
// thread by the item's cleanup or a CleanupJob.

#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QSize>

#include <cstdint>
#include <vector>

#include "Rhi/Viewport/RhiSetViewport.h"

class QQuickWindow;
class QRhiCommandBuffer;
class RhiDrawable;
class RhiViewport;

class RhiRenderer : public QObject {
    Q_OBJECT

public:
    static constexpr int kMaxViewportChanges = 80;

    explicit RhiRenderer(RhiViewport* item);
    ~RhiRenderer() override;

    void setWindow(QQuickWindow* window);
    void synchronize();
    void beforeRendering();
    void beforeRenderPassRecording(QRhiCommandBuffer* cb, const QSize& outputSize);

    // Forgets the frame's list, so that a frame without synchronisation (the
    // device is lost) draws nothing stale.
    void dropFrame();
    // A viewport switch for the drawables that follow. Beyond 80 in a frame
    // the switch is dropped, and with it the drawables that would follow it.
    void enqueueViewportChange(const QRectF& rect);
    // Appends a drawable to the frame's list; false while a dropped viewport
    // switch is in force.
    bool appendDrawable(RhiDrawable* drawable);

    const std::vector<RhiDrawable*>& drawList() const { return m_drawList; }
    uint64_t sceneGeneration() const { return m_sceneGeneration; }
    // Frames whose drawables were recorded, and frames skipped because the
    // update mutex was busy (diagnostics and tests).
    int recordedFrames() const { return m_recordedFrames; }
    int busySkips() const { return m_busySkips; }

private:
    void requestFrame();

    QQuickWindow* m_window = nullptr;
    QPointer<RhiViewport> m_item;
    bool m_firstSyncDone = false;
    bool m_droppingViewport = false;
    bool m_uploaded = false;
    std::vector<RhiSetViewport> m_viewportChanges;
    std::vector<RhiDrawable*> m_drawList;
    uint64_t m_sceneGeneration = 0;
    int m_recordedFrames = 0;
    int m_busySkips = 0;
};
