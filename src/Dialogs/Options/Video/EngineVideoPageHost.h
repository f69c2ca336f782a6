#pragma once

#include "Dialogs/Options/Video/VideoPageHost.h"
#include "Settings/Video/SystemVideoInputSource.h"

// The video page's host over the registered engine and this machine's cameras: the frames and the
// open device come from the engine's shared camera. No settings dialog is reachable from here: a
// host of the program offers it.
//
// Threads: main thread only.
class EngineVideoPageHost : public VideoPageHost {
public:
    Options::KalventGraphOptions& options() override;
    const Options::VideoInputSource& cameraList() override { return m_cameras; }
    void applyVideoOptions() override;
    void onCameraSettingsChanged() override;
    void setLivePreviewActive(bool active) override;
    void requestUpdate(int level, bool defer) override;
    CameraPermission requestCameraPermission(std::function<void()> answered) override;
    QVideoSink* cameraSink() override;
    bool cameraDevice(QByteArray& id, QString& name) override;
    bool runCameraSettings(const QByteArray& id, const QString& name, QWidget* parent) override;

private:
    Options::SystemVideoInputSource m_cameras;
};
