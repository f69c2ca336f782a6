/*
 * Reads and sets the volume of the selected input device through PortMixer. open takes the device
 * from the options, translates its driver family and requests a mixer for it; getVolume and
 * setVolume then convert between percent and the mixer's fraction, so open has to come first.
 */
#include "Audio/Devices/PortMixerInputVolumeControl.h"

#include "Audio/Devices/DeviceInfo.h"
#include "Audio/Devices/DeviceOptionsManager.h"
#include "Core/Log/Logger.h"

#include <cmath>

namespace {

// The results match PortAudio's PaHostApiTypeId numbers; a family without a case of its own gives
// 0.
int hostApiTypeOfDriverFamily(int family)
{
    switch (family) {
    case DeviceInfo::DirectSoundDriver:
        return 1;
    case DeviceInfo::WasapiDriver:
        return 13;
    case DeviceInfo::CoreAudioDriver:
        return 5;
    default:
        return 0;
    }
}

} // namespace

void PortMixerInputVolumeControl::open()
{
    logDebugText("init mixer");
    // Gives back the mixer of an earlier open, so that the early returns below leave the control
    // closed and not tied to the previous device.
    close();
    const DeviceInfo* device = m_options->getSelectedInputDeviceInfo();
    if (!device) {
        logErrorText("MixerInit: invalid input device");
        return;
    }
    if (device->kind == DeviceInfo::CoreAudioTapSource) {
        logMessageText("init mixer: Core Audio tap source has no software volume control");
        return;
    }
    const QString description = device->describe();
    logMessageQString(QStringLiteral("init mixer to device %1").arg(description));
    m_mixer = PortMixer::openMixer(hostApiTypeOfDriverFamily(device->driverFamily), device->coreAudioDeviceId,
        device->identifier, device->name.toStdString());
    if (!m_mixer)
        logMessageQString(
            QStringLiteral("init mixer: no input volume control for device %1").arg(description));
    PortMixer::setChangeCallback(m_mixer, onVolumeChange, this, 1);
    logMessageText("finished init mixer");
}

int PortMixerInputVolumeControl::getVolume() const
{
    // Rounded, not truncated: 0.29 times 100 comes out just below 29 in floating point and would
    // be cut to 28.
    return static_cast<int>(std::lround(PortMixer::getInputVolume(m_mixer) * 100.0));
}

void PortMixerInputVolumeControl::setVolume(int percent)
{
    PortMixer::setInputVolume(m_mixer, static_cast<float>(percent / 100.0));
}

std::unique_ptr<PortMixerVolumeControl> createInputVolumeControl(
    DeviceOptionsManager* options, bool enabled, VolumeControlListener* listener)
{
    if (!enabled)
        return nullptr;
    return std::make_unique<PortMixerInputVolumeControl>(options, listener);
}
