#pragma once

// Hears when the audio devices changed. Registers with the installed engine registry on
// construction and unregisters on destruction.
// Threads: main thread only.
class DeviceChangeListener {
public:
    DeviceChangeListener();
    virtual ~DeviceChangeListener();
    DeviceChangeListener(const DeviceChangeListener&) = delete;
    DeviceChangeListener& operator=(const DeviceChangeListener&) = delete;

    virtual void devicesChanged(bool listChanged, bool formatChanged) = 0;
};
