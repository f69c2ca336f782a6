#pragma once

// What a video player needs of its document window and of the engine. The
// document layer implements it over the window's FileSession, its
// TimeRulerEventManager and the engine; tests use doubles.
// Threads: main thread.

#include "Video/View/VideoViewState.h"

#include <cstdint>

class DeviceOptionsManagerBase;
class PlaybackCursorListener;
class VideoDecoderManager;
class VideoViewBase;

class VideoPlayerDocument {
public:
    virtual ~VideoPlayerDocument() = default;

    virtual int windowId() const = 0;
    virtual double secondsPerFrame() const = 0;
    // -1 when there is none.
    virtual int32_t playbackCursor() const = 0;
    // The user drags the playback cursor.
    virtual bool isCursorScrubbing() const = 0;
    // This window's document is the engine's active session.
    virtual bool isActiveSession() const = 0;
    // The engine has an active session at all.
    virtual bool hasActiveSession() const = 0;
    // The window's video view; null without one.
    virtual VideoViewBase* videoView() = 0;
    // The engine's shared decoder manager.
    virtual VideoDecoderManager* decoderManager() = 0;
    virtual DeviceOptionsManagerBase* deviceOptions() = 0;
    virtual double videoRotation() const = 0;
    // Stores a rotation found in the file unless the document has one.
    virtual void setVideoRotationIfUnset(double degrees) = 0;
    virtual bool isVideoMirrored() const = 0;
    virtual VideoViewState videoViewState() const = 0;
    // The window's time-ruler events.
    virtual void addPlaybackCursorListener(PlaybackCursorListener* listener) = 0;
    virtual void removePlaybackCursorListener(PlaybackCursorListener* listener) = 0;
};
