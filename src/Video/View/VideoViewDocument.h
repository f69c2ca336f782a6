#pragma once

// What a video view needs of its document window and of the engine. The
// document layer implements it over the window's FileSession (its time line,
// video store and stored video orientation) and the main application; tests
// use doubles.
// Threads: main thread; playbackCursor and secondsPerFrame are also read in
// the render synchronisation while the main thread waits.

#include "Video/View/VideoViewState.h"

#include <QPoint>

#include <cstdint>

class VideoDecoderManager;
class VideoFileManager;
class VideoViewRhi;

class VideoViewDocument {
public:
    virtual ~VideoViewDocument() = default;

    virtual int windowId() const = 0;
    // Seconds per audio frame; 0 without audio format.
    virtual double secondsPerFrame() const = 0;
    // The window's playback cursor frame; -1 when there is none.
    virtual int32_t playbackCursor() const = 0;
    virtual bool isEmpty() const = 0;
    // Whether this window's document is the engine's active session.
    virtual bool isActiveSession() const = 0;
    // The document's video files and timeline; null without video.
    virtual VideoFileManager* videoFiles() = 0;
    // The stored orientation and view state of the document's video.
    virtual double videoRotation() const = 0;
    virtual bool isVideoMirrored() const = 0;
    virtual VideoViewState videoViewState() const = 0;
    virtual void setVideoViewState(const VideoViewState& state) = 0;
    // Moves the playback cursor (the player follows it).
    virtual void seekPlaybackCursor(double seconds) = 0;
    // The application's video context menu (kind 27) at a view point.
    virtual void showContextMenu(QPoint position, VideoViewRhi* view) = 0;
    // The application's own pointer cursor (setUICursor 0).
    virtual void restoreCursor() = 0;
    // The engine's shared decoder manager; null before the engine has one.
    virtual VideoDecoderManager* engineDecoderManager() = 0;
};
