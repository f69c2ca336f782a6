#pragma once

class DeviceOptionsDialogListener;
class DeviceOptionsManager;

// What a device-editing page sees of the settings window.
//
// Threads: main thread only.
class DeviceOptionsDialogParent {
public:
    // The engine's own device settings.
    virtual DeviceOptionsManager* getDeviceOptions() = 0;
    // Takes tempFolder (UTF-8, may be null) as the parent folder of new recordings, hands the
    // device settings to the engine when restart is set, and resumes what was running.
    virtual void applyDeviceOptions(bool restart, const char* tempFolder) = 0;
    // Tells every registered page but the sender that the sampling rate changed.
    virtual void notifySamplingRateChanged(DeviceOptionsDialogListener* sender) = 0;

protected:
    ~DeviceOptionsDialogParent() = default;
};
