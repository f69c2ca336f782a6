/*
 * Adapts the engine's camera interface, which speaks std::string, to the Qt recorder it owns. Text
 * is converted from UTF-8 to QString on the way in and back on the way out, and calls are
 * forwarded; camera and recording state live in the recorder alone.
 */
#include "App/Camera/AppCameraRecorder.h"

#include <QCameraDevice>

namespace {

QString text(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

} // namespace

// The pointer is moved on, so this object keeps no reference of its own to the camera system.
AppCameraRecorder::AppCameraRecorder(std::shared_ptr<CameraSystem> system)
    : m_recorder(nullptr, std::move(system))
{
}

bool AppCameraRecorder::openPreview(const std::string& deviceId, int width, int height, double frameRate)
{
    return m_recorder.ensureCameraOpen(text(deviceId), width, height, frameRate);
}

void AppCameraRecorder::closeCamera()
{
    m_recorder.releaseCamera();
}

bool AppCameraRecorder::isPreviewOpen() const
{
    return m_recorder.isPreviewing();
}

bool AppCameraRecorder::isTakeRunning() const
{
    return m_recorder.isRecording();
}

bool AppCameraRecorder::startRecording(const std::string& path, const std::string& deviceId, int width, int height,
    const std::string& audioInput, double frameRate)
{
    return m_recorder.startRecording(text(path), text(deviceId), width, height, text(audioInput), frameRate);
}

std::string AppCameraRecorder::stopRecording(bool keepCamera)
{
    return m_recorder.stopRecording(keepCamera).toStdString();
}

std::string AppCameraRecorder::lastError() const
{
    return m_recorder.lastError().toStdString();
}

QVideoSink* AppCameraRecorder::videoSink()
{
    return m_recorder.videoSink();
}

// When the recorder has no device, the result is false and id and name keep the caller's values.
bool AppCameraRecorder::openDevice(std::string& id, std::string& name) const
{
    const QCameraDevice device = m_recorder.cameraDevice();
    if (device.isNull())
        return false;
    id = device.id().toStdString();
    name = device.description().toStdString();
    return true;
}
