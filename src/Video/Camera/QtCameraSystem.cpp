/*
 * Copies the Qt camera devices and their formats into the plain records the recorder searches, and
 * passes the permission question on to the platform helper.
 */
#include "Video/Camera/QtCameraSystem.h"

#include "Settings/Video/QtMultimediaBackEnd.h"

#include <QCameraFormat>
#include <QMediaDevices>

AVFoundation::AuthorizationStatus QtCameraSystem::cameraPermission() const
{
    return AVFoundation::cameraAuthorizationStatus();
}

void QtCameraSystem::requestCameraPermission()
{
    // Capture needs no authorisation here: the status is never undetermined.
}

QList<CameraInput> QtCameraSystem::videoInputs() const
{
    QList<CameraInput> inputs;
    QtMultimediaBackEnd::start();
    for (const QCameraDevice& device : QMediaDevices::videoInputs()) {
        CameraInput input { device.description(), {}, device };
        // Keeps the device's own order and skips nothing, so an index chosen from this list also
        // fits device.videoFormats().
        for (const QCameraFormat& format : device.videoFormats())
            input.formats.append({ format.resolution(), format.maxFrameRate(), format.pixelFormat() });
        inputs.append(input);
    }
    return inputs;
}
