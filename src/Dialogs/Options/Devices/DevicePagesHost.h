#pragma once

#include <QString>

#include <cstdint>
#include <functional>

class QObject;

// What the recording and playback pages need beyond the engine facade: the input volume control,
// the free space of a folder, the active document's displayed channels and the main windows'
// volume notices. The application installs one; without it the pages use EngineDevicePagesHost.
//
// Threads: main thread only.
class DevicePagesHost {
public:
    virtual ~DevicePagesHost() = default;

    // The input volume of the current input device, 0 to 100.
    virtual bool inputVolumeSettable() const = 0;
    virtual int inputVolume() const = 0;
    virtual void setInputVolume(int percent) = 0;
    // Lists the audio devices again.
    virtual void enumerateDevices() = 0;
    // Bytes available to the user on the volume of path; negative when that cannot be told.
    virtual int64_t availableBytes(const QString& path) const = 0;
    // Shows the active document's channels in display mode 0 to 3 and, when that changed what the
    // views show, rebuilds its wave views and the main window's channel control. False: no change.
    virtual bool setActiveDisplayMode(int mode) = 0;
    // Every main window reports that the playback volume changed.
    virtual void notifyVolumeChanged() = 0;
    // Calls handler whenever a main window reports a changed volume, until context is destroyed.
    virtual void watchVolume(QObject* context, std::function<void()> handler) = 0;
    // Silences the tones of the selected frequencies.
    virtual void stopSelectedFrequencyPlayback() = 0;

    // Not owned; nullptr uninstalls.
    static void install(DevicePagesHost* host);
    // The installed host, else one over the current engine.
    static DevicePagesHost& current();
};
