#pragma once

class DeviceInfo;

// What recorders and players read of the device options.
// Threads: main thread only; the audio callback threads never touch it.
class DeviceOptionsManagerBase {
public:
    virtual ~DeviceOptionsManagerBase() = default;

    virtual bool isSoundGeneratorInput() const = 0;
    virtual int getChannelFormat() const = 0;
    virtual int getBitDepthType() const = 0;
    virtual int getSampleRate() const = 0;
    virtual int getChannelCount() const = 0;
    virtual int getFirstChannel() const { return 0; }
    virtual const DeviceInfo* getSelectedInputDeviceInfo() const = 0;
    virtual const DeviceInfo* getSelectedOutputDeviceInfo() const = 0;
    virtual int getOutputDeviceCount() const = 0;
    // The PortAudio index of the playback output (which != 1) or of the signal output (which == 1),
    // with its host interface in hostApi; -1 (hostApi untouched) when there is none.
    virtual int getOutputPortAudioDevice(int& hostApi, int which) const = 0;
};
