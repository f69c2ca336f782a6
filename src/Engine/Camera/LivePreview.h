#pragma once

#include <cstdint>
#include <functional>
#include <memory>

class AppEngineImplementation;
class CameraRecorder;
class FileSession;

// The camera's live preview in one document window while the engine waits, and the shared
// camera that also records the takes.
// Threads: main thread only. Owns the camera recorder; the engine owns this object.
class LivePreview {
public:
    using CameraMaker = std::function<std::unique_ptr<CameraRecorder>()>;

    explicit LivePreview(AppEngineImplementation& engine);
    ~LivePreview();
    LivePreview(const LivePreview&) = delete;
    LivePreview& operator=(const LivePreview&) = delete;

    // The video layer's maker of camera recorders; without one there is no camera.
    void setCameraMaker(CameraMaker maker) { m_maker = std::move(maker); }
    // Made on first use; null without a maker.
    CameraRecorder* getCameraRecorder();

    bool startSharedCamera();
    void stopSharedCamera();
    bool startLivePreviewInWindow();
    void detachLivePreview();
    // What the waiting state does when the preview may have changed.
    void updateInWaitingState();

    void toggle();
    void end();
    void setSharedCameraRequested(bool requested);
    void onCameraSettingsChanged();
    void onSessionClosing(FileSession& session);

    void applyVideoOrientation(FileSession& session);
    void applyActiveVideoOrientation();
    bool isShownIn(const FileSession& session) const;
    bool isShown() const;
    bool canToggle() const;
    bool isRunning() const { return m_running; }

private:
    bool isEngineUp() const;
    bool isVideoViewVisible() const;
    bool isPreviewWindow(const FileSession& session) const;
    FileSession* choosePreviewWindow();

    AppEngineImplementation& m_engine;
    CameraMaker m_maker;
    std::unique_ptr<CameraRecorder> m_camera;
    bool m_running = false;
    int32_t m_window = -1;
    bool m_sharedRequested = false;
};
