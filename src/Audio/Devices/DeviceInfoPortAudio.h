/*
 * Ties a listed device to its PortAudio index; the driver family is derived from hostApi, so 13
 * gives WasapiDriver.
 */
#pragma once

#include "Audio/Devices/DeviceInfo.h"

// A PortAudio device with its device index.
class DeviceInfoPortAudio : public DeviceInfo {
public:
    DeviceInfoPortAudio(const QString& name, int hostApi, int defaultSampleRate, int index)
        : DeviceInfo(
            PortAudioDevice, name, hostApi, driverFamilyOfPortAudioHostApi(hostApi), defaultSampleRate)
        , portAudioIndex(index)
    {
    }

    int portAudioIndex;
};
