#pragma once

// A page of the settings window told of device changes made elsewhere.
//
// Threads: main thread only.
class DeviceOptionsDialogListener {
public:
    // Another page changed the sampling rate of the device settings.
    virtual void samplingRateChanged() { }
    // The list of audio devices changed.
    virtual void devicesChanged() { }

protected:
    ~DeviceOptionsDialogListener() = default;
};
