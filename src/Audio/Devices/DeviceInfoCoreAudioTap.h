#pragma once

#include "Audio/Devices/DeviceInfo.h"

// A source of the system's output: one application, or all of them when the id is empty.
class DeviceInfoCoreAudioTap : public DeviceInfo {
public:
    DeviceInfoCoreAudioTap(const QString& name, const QString& appId, int sampleRate)
        : DeviceInfo(CoreAudioTapSource, name, 0, CoreAudioDriver, sampleRate)
        , applicationId(appId)
    {
    }

    QString applicationId;
};
