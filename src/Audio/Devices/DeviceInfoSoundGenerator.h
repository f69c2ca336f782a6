#pragma once

#include "Audio/Devices/DeviceInfo.h"

class DeviceOptionsManager;

// The tone generator presented as an input; its rate is the generator's rate.
class DeviceInfoSoundGenerator : public DeviceInfo {
public:
    explicit DeviceInfoSoundGenerator(const DeviceOptionsManager& options);

    int getDefaultSampleRate() const override;

private:
    const DeviceOptionsManager& m_options;
};
