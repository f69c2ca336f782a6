#pragma once

#include <cstdint>

// What an audio store reads of the device options while it has no format of its own; the device
// options of the audio subsystem provide it. Main thread only.
class DeviceFormatSource {
public:
    virtual ~DeviceFormatSource() = default;
    virtual uint32_t sampleRate() const = 0;
    virtual uint32_t bitDepth() const = 0;
    virtual int32_t channelFormat() const = 0;
    // The selected input is the tone generator.
    virtual bool isSoundGeneratorInput() const = 0;
};
