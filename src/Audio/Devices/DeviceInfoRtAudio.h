#pragma once

#include "Audio/Devices/DeviceInfo.h"

#include <RtAudio.h>


// An RtAudio device of one RtAudio interface, with the record RtAudio gave for it.
class DeviceInfoRtAudio : public DeviceInfo {
public:
    DeviceInfoRtAudio(const QString& name, int interfaceNumber, unsigned id, const RtAudio::DeviceInfo& info)
        : DeviceInfo(RtAudioDevice, name, interfaceNumber, driverFamilyOfRtAudioApi(interfaceNumber),
            static_cast<int>(info.preferredSampleRate))
        , deviceId(id)
        , record(info)
    {
    }

    unsigned deviceId;
    RtAudio::DeviceInfo record;
};
