#pragma once

#include "Platform/PortMixer/PortMixer.h"

class DeviceOptionsManager;
class VolumeControlListener;

// A device volume through the PortMixer kit. Closed until open; close (and the destructor) give
// the mixer back.
// Threads: main thread; the listener is called on the kit's watcher thread.
class PortMixerVolumeControl {
public:
    PortMixerVolumeControl(DeviceOptionsManager* options, int isInput, VolumeControlListener* listener)
        : m_options(options)
        , m_isInput(isInput)
        , m_listener(listener)
    {
    }
    virtual ~PortMixerVolumeControl();
    PortMixerVolumeControl(const PortMixerVolumeControl&) = delete;
    PortMixerVolumeControl& operator=(const PortMixerVolumeControl&) = delete;

    virtual void open() = 0;
    virtual bool isOpen() const { return m_mixer != nullptr; }
    // Percent.
    virtual int getVolume() const = 0;
    virtual void setVolume(int percent) = 0;
    void close();

protected:
    static void onVolumeChange(void* control, int flag);

    DeviceOptionsManager* m_options;
    int m_isInput;
    PortMixer::Mixer* m_mixer = nullptr;
    VolumeControlListener* m_listener;
};
