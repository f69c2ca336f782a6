#pragma once

// The machine's cameras through Qt Multimedia, and the platform's camera
// permission.
//
// Threads: the GUI thread.

#include "Video/Camera/CameraSystem.h"

class QtCameraSystem : public CameraSystem {
public:
    AVFoundation::AuthorizationStatus cameraPermission() const override;
    void requestCameraPermission() override;
    QList<CameraInput> videoInputs() const override;
};
