#pragma once

class CameraRecorder;

// A window's video view as the live preview uses it. The video layer implements it.
// Threads: main thread only. The source is not owned.
class LiveVideoView {
public:
    virtual ~LiveVideoView() = default;

    virtual void setLiveSource(CameraRecorder* camera) = 0;
    virtual void removeLiveSource() = 0;
    // Whether the view shows a live source.
    virtual bool isLive() const = 0;
    virtual void setRotation(double degrees) = 0;
    virtual void setMirrored(bool mirrored) = 0;
};
