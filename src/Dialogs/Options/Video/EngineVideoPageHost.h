#pragma once

#include "Dialogs/Options/Video/VideoPageHost.h"
#include "Settings/Video/SystemVideoInputSource.h"

// The video page's host over the registered engine and this machine's cameras. The engine's camera
// interface gives the page neither frames nor a device, and no settings dialog is reachable from
// here: a host of the program overrides what it can offer.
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
    QVideoSink* cameraSink() override { return nullptr; }
    bool cameraDevice(QByteArray& id, QString& name) override;
    bool runCameraSettings(const QByteArray& id, const QString& name, QWidget* parent) override;

private:
    Options::SystemVideoInputSource m_cameras;
};
