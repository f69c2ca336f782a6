/*
 * Forwards what the volume sliders ask to AppEngine, its device options and EngineInputVolume. No
 * answer is kept here, so a slider sees the state as it is at the time of the call. Names and
 * indices have to describe the same list: the sliders pass the row of a chosen menu entry straight
 * to changeInputDevice or switchOutputDevice.
 */
#include "Widgets/Sliders/EngineVolumeSliderHost.h"

#include "Audio/Devices/DeviceEnumerator.h"
#include "Audio/Devices/DeviceInfo.h"
#include "Audio/Devices/DeviceOptionsManager.h"
#include "Engine/Devices/EngineInputVolume.h"
#include "Engine/Facade/AppEngine.h"
#include "Settings/Options/KalventGraphOptions.h"

EngineVolumeSliderHost::EngineVolumeSliderHost(AppEngine& engine)
    : m_engine(engine)
{
}

int EngineVolumeSliderHost::levelMeterUpdateFrequency() const
{
    return m_engine.getOptions().levelMeterUpdateFreq;
}

bool EngineVolumeSliderHost::inputVolumeSettable() const
{
    return EngineInputVolume::settable();
}

int EngineVolumeSliderHost::inputVolumePercent() const
{
    return EngineInputVolume::percent();
}

void EngineVolumeSliderHost::enumerateDevices()
{
    DeviceEnumerator(m_engine.getDeviceOptions()).enumerateDevices(false);
}

QStringList EngineVolumeSliderHost::inputDeviceNames() const
{
    QStringList names;
    for (const auto& device : m_engine.getDeviceOptions().inputDevices())
        names.append(device->name);
    return names;
}

int EngineVolumeSliderHost::selectedInputIndex() const
{
    return m_engine.getDeviceOptions().getSelectedInputIndex();
}

void EngineVolumeSliderHost::changeInputDevice(int index)
{
    m_engine.changeInputDevice(index);
}

void EngineVolumeSliderHost::restartLevelMeter()
{
    // The option is set first, so that it is already on when the engine handles the changed input
    // settings.
    m_engine.getOptions().enableLevelMeter = true;
    m_engine.onInputSettingsChanged();
}

QStringList EngineVolumeSliderHost::outputDeviceNames() const
{
    QStringList names;
    m_engine.getDeviceOptions().getOutputDeviceNames(names);
    return names;
}

int EngineVolumeSliderHost::selectedOutputIndex() const
{
    return m_engine.getDeviceOptions().getSelectedOutputIndex();
}

void EngineVolumeSliderHost::switchOutputDevice(int index)
{
    // The state is taken before the switch and handed back after it. Asked for later, it would be
    // whatever changeOutputDevice left behind.
    AppEngineState* state = m_engine.getCurrentState();
    m_engine.getDeviceOptions().setOutputDeviceIndex(index);
    m_engine.changeOutputDevice();
    m_engine.resumeState(state);
}
