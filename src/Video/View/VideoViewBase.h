#pragma once

// A document window's video view as the player, the engine and the graph
// view drive it.
// Threads: main thread, except onClockJump (any thread).

#include "Video/View/VideoViewState.h"

#include <QImage>
#include <QString>

class IMasterClock;
class QVideoSink;
class VideoDecoderManager;

class VideoViewBase {
public:
    virtual ~VideoViewBase() = default;

    // The window became the active one (no decoder bound yet).
    virtual void markActive() = 0;
    virtual void bindDecoder(VideoDecoderManager* manager, IMasterClock* clock) = 0;
    virtual void unbindDecoder() = 0;
    // The frame at seconds from the shared decoder's cache; false asks the
    // caller to fall back to primeFromFile.
    virtual bool showStaticFrame(VideoDecoderManager* manager, double seconds) = 0;
    virtual void primeFromFile(const QString& path, bool force) = 0;
    virtual bool hasStandaloneFrame() = 0;
    virtual void seekExact(double seconds) = 0;
    virtual void showFrame(int frame) = 0;
    virtual void seekScrub(double seconds) = 0;
    virtual void stepFrameForward() = 0;
    virtual void stepFrameBackward() = 0;
    virtual void onPlaybackStarted() = 0;
    virtual void onPlaybackStopped() = 0;
    virtual void rotateLeft() = 0;
    virtual void rotateRight() = 0;
    virtual void setRotation(double degrees) = 0;
    virtual double rotation() = 0;
    virtual void setMirrored(bool mirrored) = 0;
    virtual bool isMirrored() = 0;
    virtual void resetZoom() = 0;
    virtual void setViewState(const VideoViewState& state) = 0;
    virtual VideoViewState viewState() = 0;
    virtual void fitFrameToVideo() = 0;
    // The shown frame decoded afresh from its file; null when there is none.
    virtual QImage grabFrame(bool visibleOnly) = 0;
    virtual void onClockJump(double seconds) = 0;
    // Waits for the frame of the pending seek; true when it came or none was pending.
    virtual bool collectSeekFrame(int timeoutMs) = 0;
    // While a view video export walks the cursor: the engine's decoder keeps its decoder and
    // streams, with no browse cache to release.
    virtual void setExportMode(bool on) = 0;
    virtual void setPlaying(bool playing) = 0;
    // The camera's live picture from its preview sink replaces the document's video.
    virtual void startCameraPreview(QVideoSink* sink) = 0;
    virtual void stopCameraPreview() = 0;
    virtual bool showsExternalContent() = 0;
};
