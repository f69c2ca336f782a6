#pragma once

#include "Engine/Camera/CameraRecorder.h"
#include "Video/Camera/QtCameraRecorder.h"

#include <memory>

class CameraSystem;

// The engine's shared camera over the video layer's Qt Multimedia camera recorder.
// Threads: the GUI thread, like the recorder it owns.
class AppCameraRecorder : public CameraRecorder {
public:
    // system null: the machine's own cameras.
    explicit AppCameraRecorder(std::shared_ptr<CameraSystem> system = nullptr);

    bool openPreview(const std::string& deviceId, int width, int height, double frameRate) override;
    void closeCamera() override;
    bool isPreviewOpen() const override;
    bool isTakeRunning() const override;
    bool startRecording(const std::string& path, const std::string& deviceId, int width, int height,
        const std::string& audioInput, double frameRate) override;
    std::string stopRecording(bool keepCamera) override;
    std::string lastError() const override;
    QVideoSink* videoSink() override;
    bool openDevice(std::string& id, std::string& name) const override;

    QtCameraRecorder& recorder() { return m_recorder; }

private:
    QtCameraRecorder m_recorder;
};
