#pragma once

#include "Dialogs/Options/Devices/DevicePagesHost.h"

// The pages' host over the current engine alone: no input volume control, no document display
// change and no main windows to tell; free space comes from the file system.
//
// Threads: main thread only.
class EngineDevicePagesHost : public DevicePagesHost {
public:
    // None: the program's host (AppDevicePagesHost) reaches the mixer control of the input.
    bool inputVolumeSettable() const override { return false; }
    int inputVolume() const override { return 0; }
    void setInputVolume(int) override { }
    void enumerateDevices() override;
    int64_t availableBytes(const QString& path) const override;
    // None: without the main window there is no active document to show.
    bool setActiveDisplayMode(int) override { return false; }
    // None: no main windows to tell or to hear from.
    void notifyVolumeChanged() override { }
    void watchVolume(QObject*, std::function<void()>) override { }
    void stopSelectedFrequencyPlayback() override;
};
