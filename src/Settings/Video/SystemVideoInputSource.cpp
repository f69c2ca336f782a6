/*
 * Answers the video options' two questions from the platform: AVFoundation's current camera
 * authorisation, and Qt's camera list copied into plain records. Listing does not check the
 * permission itself, so callers ask for it first.
 */
#include "Settings/Video/SystemVideoInputSource.h"

#include "Platform/AVFoundation/CaptureAuthorization.h"
#include "Settings/Video/QtMultimediaBackEnd.h"

#include <QCameraDevice>
#include <QCameraFormat>
#include <QMediaDevices>

namespace Options {

bool SystemVideoInputSource::cameraPermissionGranted() const
{
    return AVFoundation::cameraAuthorizationStatus() == AVFoundation::AuthorizationStatus::Authorized;
}

std::vector<VideoInput> SystemVideoInputSource::videoInputs() const
{
    std::vector<VideoInput> inputs;
    // Has to come before QMediaDevices, whose first use would otherwise start the back end ahead
    // of the hook.
    QtMultimediaBackEnd::start();
    for (const QCameraDevice& camera : QMediaDevices::videoInputs()) {
        VideoInput input;
        input.description = camera.description().toStdString();
        for (const QCameraFormat& format : camera.videoFormats())
            input.formats.push_back({ format.resolution().width(), format.resolution().height(),
                format.maxFrameRate(), static_cast<int>(format.pixelFormat()) });
        inputs.push_back(std::move(input));
    }
    return inputs;
}

} // namespace Options
