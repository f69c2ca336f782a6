#pragma once

// The video view of one document window: a child window of an RHI pane that
// shows the document's video as one picture through its VideoFrameDrawable.
// It does not decode: it asks a VideoDecoder for frames by seek requests and
// takes the decoded frames from the decoder's queue.
//
// Situations: bound (the active document: the player bound it to the shared
// decoder manager and the master clock; each render frame it picks the frame
// of the clock's time), primed (an inactive window: one still frame from the
// shared decoder's cache or from a private decoder), camera preview (the
// camera's live frames instead of the document's video). Without a picture it
// queues a hint text.
//
// Threads: the VideoViewBase operations, source-file switches and the prime
// steps run on the main thread; synchronizeRenderThread (frame choice,
// pending jump, prime scheduling and every upload) runs on the render thread
// while the main thread waits, so the frame state needs no lock of its own;
// the view state it builds reaches the document through a queued call on the
// main thread (the document tells the windows, which are widgets).
// onClockJump may be called from any thread (jumpMutex); the pending source
// file has its own mutex; camera frames arrive on the camera's delivery thread
// (handlerMutex, then frameMutex). Queued calls into the view carry a weak
// reference and are skipped once it is gone.
// Ownership: owns the drawable, the pending frames, the private prime
// decoder (through StandalonePrime) and the camera preview's frames; the
// document, the decoder manager and the clock are not owned.

#include "Rhi/Panes/RhiChildWindow.h"
#include "Video/Frames/DecodedFrame.h"
#include "Video/View/VideoFrameDrawable.h"
#include "Video/View/VideoSegment.h"
#include "Video/View/VideoViewBase.h"
#include "Video/View/VideoViewGeometry.h"

#include <QMetaObject>
#include <QMutex>
#include <QVideoFrame>

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>

class StandalonePrime;
class VideoDecoder;
class VideoViewDocument;

class VideoViewRhi : public RhiChildWindow, public VideoViewBase {
    Q_OBJECT

public:
    static constexpr int kSeekGiveUpFrames = 600;

    VideoViewRhi(VideoViewDocument& document, MultiRhiWindow* pane, int id);
    ~VideoViewRhi() override;

    // VideoViewBase
    void markActive() override;
    void bindDecoder(VideoDecoderManager* manager, IMasterClock* clock) override;
    void unbindDecoder() override;
    bool showStaticFrame(VideoDecoderManager* manager, double seconds) override;
    void primeFromFile(const QString& path, bool force) override;
    bool hasStandaloneFrame() override;
    void seekExact(double seconds) override;
    void showFrame(int frame) override;
    void seekScrub(double seconds) override;
    void stepFrameForward() override { stepFrames(1); }
    void stepFrameBackward() override { stepFrames(-1); }
    void onPlaybackStarted() override;
    // The player's stop moves the view to the cursor; the view itself has nothing to end.
    void onPlaybackStopped() override { }
    void rotateLeft() override { setRotation(m_geometry.rotation - 90.0); }
    void rotateRight() override { setRotation(m_geometry.rotation + 90.0); }
    void setRotation(double degrees) override;
    double rotation() override { return m_geometry.rotation; }
    void setMirrored(bool mirrored) override;
    bool isMirrored() override { return m_geometry.mirrored; }
    void resetZoom() override;
    void setViewState(const VideoViewState& state) override;
    VideoViewState viewState() override;
    void fitFrameToVideo() override;
    QImage grabFrame(bool visibleOnly) override;
    void onClockJump(double seconds) override;
    bool collectSeekFrame(int timeoutMs) override;
    void setExportMode(bool on) override;
    void setPlaying(bool playing) override;
    void startCameraPreview(QVideoSink* sink) override;
    void stopCameraPreview() override;
    bool showsExternalContent() override;

    // RhiChildWindow
    // Floating, the graph window draws the view after the panes (enqueueDrawables) instead of the pane.
    bool drawsWithRhi() override { return !isDrawnByWindow(); }
    // The graph window places, floats and maximizes this child as the video.
    bool isVideoView() override { return true; }
    bool hasVideoContent() override { return hasVisibleContent(); }
    bool showsPlaceholder() override { return !hasVisibleContent(); }
    void stepFrames(int frames) override;
    void setFloatingResizeState(bool resizing, int mode) override { setInteractiveResize(resizing, mode); }
    void synchronizeRenderThread(RhiRenderContext& ctx) override;
    void enqueueDrawables(RhiRenderContext& ctx) override;
    RhiChildWindowInput* createInput() override;
    void onResize(int width, int height) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    // Trackpad: omni pan, the pinch zooms along either axis, the swipe pans freely.
    int gesturePanMode() override { return 4; }
    void gesturePanBy(int dx, int dy) override { scrollBy(dx, dy); }
    void gesturePinchActions(int& horizontalAction, int& verticalAction) override;
    void gesturePanActions(int& first, int& second, bool axisHorizontal) override;

    bool hasVisibleContent();
    bool isSessionEmpty();
    void setInteractiveResize(bool active, int mode);
    // Pans by pixels (two-finger swipe).
    void scrollBy(int dx, int dy);
    void showContextMenu(QPoint position);
    // Mouse and wheel of VideoViewRhiInput (view pixels).
    void beginPan(QPoint position);
    void endPan() { m_panning = false; }
    bool isPanning() const { return m_panning; }
    void panTo(QPoint position);
    void wheel(double delta, QPointF position, bool shift);
    void restoreCursor();
    void setStandaloneTimeoutMs(int ms);

    // State, for the graph view, the player and tests.
    bool isBound() const { return m_bound; }
    bool isVideoAttached() const { return m_videoAttached; }
    bool isPlaying() const { return m_playing; }
    bool isSeekPending() const { return m_seekPending; }
    bool isPrimeRequested() const { return m_primeRequested; }
    bool isPrimeRunning() const;
    bool isStillFrameReady() const { return m_stillFrameReady; }
    uint64_t seekEpoch() const { return m_seekEpoch; }
    int currentFrame() const { return m_currentFrame; }
    double shownTime() const { return m_shownTime; }
    double frameRate() const { return m_frameRate; }
    int currentSourceFile() const { return m_currentSourceFile; }
    const VideoViewGeometry& geometryState() const { return m_geometry; }
    VideoFrameDrawable& drawable() { return *m_drawable; }
    // Hint texts queued so far (the graph window shows them).
    int hintCount() const { return m_hintCount; }
    uint64_t cameraFramesSeen() const { return m_framesSeen.load(std::memory_order_relaxed); }
    uint64_t cameraFramesDropped() const { return m_framesDropped.load(std::memory_order_relaxed); }
    bool isCameraPreviewActive();

    static QString hintText();
    // The frame of time t at rate (floor with a small tolerance, at least 0).
    static int frameOfTime(double t, double rate);

public slots:
    void applyPendingSourceFileSwitch();

private:
    VideoDecoder* decoder() const { return m_boundDecoder; }
    void syncDecoderBinding();
    VideoSegment mapTimelineTime(double t);
    void storeSegment(const VideoSegment& segment);
    // Switches to the segment's source file when it plays another one, then stores the segment.
    // False when the switch left no decoder or no frame rate.
    bool enterSegment(const VideoSegment& segment);
    // In a gap: drops any pending seek and frame and repaints (empty). True when it was a gap.
    bool showGap(const VideoSegment& segment);
    // Shows the decoder's cached frame of the file, if it holds one.
    bool showCachedFrame(int fileFrame);
    void showFrameAt(int frame, bool allowForward);
    void switchSourceFile(int file);
    void requestSourceFileSwitch(int file);
    void applyPendingJump();
    int frameAtCursor(double rate) const;
    double cursorTime() const;
    void synchronizePlayback(RhiRenderContext& ctx);
    void acceptSeekFrame(const DecodedFrame& frame);
    void handToDrawable(RhiRenderContext& ctx, DecodedFrame& frame);
    void handEmpty(RhiRenderContext& ctx);
    void repaint();
    void requestRenderFromThread();
    void buildTransform();
    void storeViewState();
    void fitFloatingFrameToAspect();
    bool currentSourceFrame(QString& path, double& time);
    // The shown source frame decoded afresh from its file, cropped to region (null: whole),
    // mirrored and turned; null when there is none.
    QImage decodeShownFrame(const QRect& region, bool mirrored, double rotation);
    QRect detectContentRect();
    bool isFloatingFrame() const;

    // Standalone prime.
    void schedulePrime();
    void runStandalonePrime();
    void finishStandalonePrime();
    void stopStandalonePrime();

    // Camera preview.
    void onCameraFrame(const QVideoFrame& frame);
    AVFrame* poolFrame(int width, int height);
    void freeCameraFrames();
    void synchronizeCamera(RhiRenderContext& ctx);
    // While the preview runs: the last camera frame's size becomes the video size; false otherwise.
    bool takeCameraSize();

    VideoViewDocument& m_document;
    VideoDecoderManager* m_decoderManager = nullptr;
    IMasterClock* m_clock = nullptr;
    VideoDecoder* m_boundDecoder = nullptr;
    uint64_t m_boundGeneration = 0;
    std::unique_ptr<VideoFrameDrawable> m_drawable;
    uint64_t m_graphicsGeneration = 0;
    QMetaObject::Connection m_frameQueuedConnection;

    bool m_bound = false;
    bool m_playing = false;
    bool m_stillFrameReady = false;
    bool m_videoAttached = false;

    double m_frameRate = 0.0;
    int m_currentFrame = 0;
    double m_shownTime = -1.0;
    bool m_seekPending = false;
    uint64_t m_seekEpoch = 0;
    uint64_t m_waitEpoch = 0;
    uint32_t m_waitFrames = 0;
    double m_segmentOffset = 0.0;
    double m_segmentStart = -1.0;
    double m_segmentEnd = 0.0;
    int m_currentSourceFile = -1;
    bool m_switching = false;
    QMutex m_pendingSourceMutex;
    int m_pendingSourceFile = -1;
    DecodedFrame m_pendingFrame;

    // Standalone prime.
    std::unique_ptr<StandalonePrime> m_prime;
    QString m_primePath;
    bool m_primeRequested = false;
    bool m_primeScheduled = false;
    bool m_primeForce = false;
    int m_standaloneTimeoutMs = -1;

    QMutex m_jumpMutex;
    bool m_jumpPending = false;
    double m_jumpTime = 0.0;

    // Geometry and input.
    VideoViewGeometry m_geometry;
    bool m_panning = false;
    QPoint m_dragStart;
    QPointF m_panAtDragStart;
    bool m_interactiveResize = false;
    int m_resizeMode = 0;
    double m_zoomAtResizeStart = 1.0;
    QPointF m_panAtResizeStart;
    QSizeF m_sizeAtResizeStart;
    VideoViewState m_storedViewState;
    bool m_viewStatePending = false;
    VideoViewState m_lastSavedViewState;
    // The floating frame's size (points) before fitFrameToVideo shrank it; (-1, -1) when none.
    QSizeF m_savedFrameSize { -1.0, -1.0 };
    int m_hintCount = 0;

    // Camera preview.
    QMutex m_handlerMutex;
    QMutex m_frameMutex;
    bool m_previewActive = false;
    DecodedFrame m_cpuFrame;
    std::unique_ptr<QVideoFrame> m_cameraFrame;
    std::atomic<bool> m_zeroCopyUnavailable { false };
    QMetaObject::Connection m_sinkConnection;
    std::atomic<bool> m_formatLogged { false };
    std::atomic<uint64_t> m_framesSeen { 0 };
    std::atomic<uint64_t> m_framesDropped { 0 };
    std::array<AVFrame*, 3> m_pool {};
    QSize m_cameraSize;
    // Converts the QImage road's pictures to NV12 on the delivery thread (under handlerMutex).
    SwsContext* m_cameraScaler = nullptr;
};
