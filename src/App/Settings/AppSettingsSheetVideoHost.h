#pragma once

#include "Dialogs/Options/Video/EngineVideoPageHost.h"

// The video recording page's host in the program: the engine's host with the camera settings
// dialog of the USB camera controls.
//
// Threads: main thread only. Installed once for the rest of the run.
class AppSettingsSheetVideoHost : public EngineVideoPageHost {
public:
    bool runCameraSettings(const QByteArray& id, const QString& name, QWidget* parent) override;

    static void install();
};
