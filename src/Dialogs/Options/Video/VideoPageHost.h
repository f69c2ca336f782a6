#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QVideoSink;
class QWidget;

namespace Options {
class KalventGraphOptions;
class VideoInputSource;
}

// What the video recording page needs of the engine, the camera and the dialogs above it. The
// program installs its host at start-up; without one the page works over the running engine
// (EngineVideoPageHost), with no preview picture and no camera settings dialog.
//
// Threads: main thread only. An installed host is not owned and must outlive the pages.
class VideoPageHost {
public:
    enum class CameraPermission { Undetermined, Denied, Granted };

    virtual ~VideoPageHost() = default;

    virtual Options::KalventGraphOptions& options() = 0;
    // Where the video options list the cameras from.
    virtual const Options::VideoInputSource& cameraList() = 0;
    // The video options changed: the views follow their orientation.
    virtual void applyVideoOptions() = 0;
    // The camera or its format changed: the shared camera reopens.
    virtual void onCameraSettingsChanged() = 0;
    // Runs or ends the engine's shared camera preview.
    virtual void setLivePreviewActive(bool active) = 0;
    virtual void requestUpdate(int level, bool defer) = 0;
    // The camera permission; while it is Undetermined the user is asked, and answered runs on the
    // main thread once the user has answered.
    virtual CameraPermission requestCameraPermission(std::function<void()> answered) = 0;
    // The frames of the engine's camera (made on first use); null without a camera.
    virtual QVideoSink* cameraSink() = 0;
    // The identifier and description of the device the engine's camera has open; false when it has none.
    virtual bool cameraDevice(QByteArray& id, QString& name) = 0;
    // Runs the camera's settings dialog modally over parent; false, without showing anything, when the
    // camera offers no adjustable settings.
    virtual bool runCameraSettings(const QByteArray& id, const QString& name, QWidget* parent) = 0;

    // The installed host, else the engine's default one.
    static VideoPageHost& current();
    // null: back to the default.
    static void install(VideoPageHost* host);
};
