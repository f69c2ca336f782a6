#pragma once

// Makes the test PulseAudio daemon's "pulse" device the only output of a device options record.
// Call after Pa_Initialize(); header-only because only suites that link the audio library use it.

#include "Audio/Devices/DeviceInfoPortAudio.h"
#include "Audio/Devices/DeviceOptionsManager.h"

#include <QString>

#include <portaudio.h>

namespace TestSupport {

inline void usePulseOutput(DeviceOptionsManager& options, int sampleRate)
{
    for (PaDeviceIndex i = 0; i < Pa_GetDeviceCount(); ++i) {
        const PaDeviceInfo* info = Pa_GetDeviceInfo(i);
        if (QString::fromUtf8(info->name) != QStringLiteral("pulse"))
            continue;
        DeviceOptionsManager::DeviceList outputs;
        outputs.push_back(std::make_unique<DeviceInfoPortAudio>(
            QStringLiteral("pulse"), Pa_GetHostApiInfo(info->hostApi)->type, sampleRate, i));
        options.setOutputDevices(std::move(outputs));
    }
}

} // namespace TestSupport
