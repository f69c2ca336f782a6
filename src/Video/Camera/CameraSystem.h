#pragma once

// What the camera recorder needs of the machine: camera permission and the
// list of video inputs. QtCameraSystem is the real one; tests use doubles.
//
// Threads: the GUI thread.

#include "Platform/AVFoundation/CaptureAuthorization.h"
#include "Video/Camera/CameraFormatChoice.h"

#include <QCameraDevice>
#include <QList>
#include <QString>

// One video input: its name, its formats (in the order of the device's
// videoFormats) and the Qt device that a QCamera opens.
struct CameraInput {
    QString description;
    QList<CameraFormatInfo> formats;
    QCameraDevice device;
};

class CameraSystem {
public:
    virtual ~CameraSystem() = default;
    virtual AVFoundation::AuthorizationStatus cameraPermission() const = 0;
    // Asks the user; the answer is not awaited.
    virtual void requestCameraPermission() = 0;
    virtual QList<CameraInput> videoInputs() const = 0;
};
