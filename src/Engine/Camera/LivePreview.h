#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class AppEngineImplementation;
class CameraRecorder;
class FileSession;
class LiveVideoView;

// The camera's live preview in one document window while the engine waits, and the shared
// camera that also records the takes.
// Threads: main thread only. Owns the camera recorder; the engine owns this object.
class LivePreview {
public:
    using CameraMaker = std::function<std::unique_ptr<CameraRecorder>()>;
    // A window's video view as the program finds it; without a finder the session's own.
    using ViewFinder = std::function<LiveVideoView*(FileSession&)>;

    explicit LivePreview(AppEngineImplementation& engine);
    ~LivePreview();
    LivePreview(const LivePreview&) = delete;
    LivePreview& operator=(const LivePreview&) = delete;

    // The video layer's maker of camera recorders; without one there is no camera.
    void setCameraMaker(CameraMaker maker) { m_maker = std::move(maker); }
    void setViewFinder(ViewFinder finder) { m_viewFinder = std::move(finder); }
    // Made on first use; null without a maker.
    CameraRecorder* getCameraRecorder();
    // The window's video view, null without one.
    LiveVideoView* videoViewOf(FileSession& session) const;
    // Whether the camera stays open when a take ends: the preview runs or the camera is requested.
    bool keepsCamera() const { return m_running || m_sharedRequested; }

    // The camera the video options select (listed first when none is listed) and its chosen
    // format; false without a camera.
    bool selectedCamera(std::string& name, int& width, int& height, double& frameRate);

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
    ViewFinder m_viewFinder;
    std::unique_ptr<CameraRecorder> m_camera;
    bool m_running = false;
    int32_t m_window = -1;
    bool m_sharedRequested = false;
};
