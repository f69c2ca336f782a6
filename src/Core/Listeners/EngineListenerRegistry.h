#pragma once

class AppEngineListener;
class DeviceChangeListener;
class InputLevelListener;
class RecordingStatusListener;

// The engine's listener lists as the listener bases see them. Core cannot include the engine, so
// the engine implements this interface and installs itself while it exists; the bases register
// with whatever is installed when they are constructed.
// Threads: main thread only; no locks.
class EngineListenerRegistry {
public:
    virtual void addAppEngineListener(AppEngineListener* listener) = 0;
    virtual void removeAppEngineListener(AppEngineListener* listener) = 0;
    virtual void addRecordingStatusListener(RecordingStatusListener* listener) = 0;
    virtual void removeRecordingStatusListener(RecordingStatusListener* listener) = 0;
    virtual void addDeviceChangeListener(DeviceChangeListener* listener) = 0;
    virtual void removeDeviceChangeListener(DeviceChangeListener* listener) = 0;
    virtual void addInputLevelListener(InputLevelListener* listener) = 0;
    virtual void removeInputLevelListener(InputLevelListener* listener) = 0;

    // Not owned; nullptr uninstalls.
    static void install(EngineListenerRegistry* registry);
    static EngineListenerRegistry* installed();

protected:
    ~EngineListenerRegistry() = default;
};
