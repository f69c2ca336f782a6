#pragma once

#include "AudioFiles/Formats/DeviceFormatSource.h"

class DeviceOptionsManager;

// The selected input's recording format, as the audio stores read it while they have no format of
// their own. The engine owns one over its device options and hands it to every store it makes.
// Threads: main thread only, as the device options.
class DeviceOptionsFormatSource : public DeviceFormatSource {
public:
    explicit DeviceOptionsFormatSource(const DeviceOptionsManager& options);

    uint32_t sampleRate() const override;
    uint32_t bitDepth() const override;
    int32_t channelFormat() const override;
    bool isSoundGeneratorInput() const override;

private:
    const DeviceOptionsManager& m_options;
};
