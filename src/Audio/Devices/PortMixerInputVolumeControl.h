#pragma once

#include "Audio/Devices/PortMixerVolumeControl.h"

#include <memory>

// The input volume of the selected input device.
class PortMixerInputVolumeControl : public PortMixerVolumeControl {
public:
    PortMixerInputVolumeControl(DeviceOptionsManager* options, VolumeControlListener* listener)
        : PortMixerVolumeControl(options, 1, listener)
    {
    }

    void open() override;
    int getVolume() const override;
    void setVolume(int percent) override;
};

// A closed control, or nullptr when not enabled.
std::unique_ptr<PortMixerVolumeControl> createInputVolumeControl(
    DeviceOptionsManager* options, bool enabled, VolumeControlListener* listener);
