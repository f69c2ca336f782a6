/*
 * Passes the engine's requests on to the audio subsystem's free functions and to enumerator
 * objects that live for a single call. The class keeps no state, so the device options passed in
 * are what links one call to the next.
 */
#include "Engine/Facade/DeviceAudioFactory.h"

#include "Audio/Devices/AudioFactories.h"
#include "Audio/Devices/DeviceEnumerator.h"
#include "Audio/Playback/PlayerBase.h"
#include "Audio/Recorders/RecorderBase.h"
#include "Audio/Recorders/RecordingFormats.h"

std::unique_ptr<RecorderBase> DeviceAudioFactory::createRecorder(
    DeviceOptionsManager& options, Options::KalventGraphOptions& optionSet)
{
    // The chosen input's kind decides: a tap source is listed whatever the interface is.
    return ::createRecorder(options, optionSet, true);
}

std::unique_ptr<PlayerBase> DeviceAudioFactory::createPlayer(
    DeviceOptionsManager& options, QBasicMutex* mutex, int kind)
{
    // The leading :: is needed: the plain name would find this three-argument member instead of
    // the free function.
    return ::createPlayer(&options, mutex, kind, 0);
}

void DeviceAudioFactory::enumerateDevices(DeviceOptionsManager& options, bool force)
{
    DeviceEnumerator(options).enumerateDevices(force);
}

void DeviceAudioFactory::logDevices(DeviceOptionsManager& options)
{
    DeviceEnumerator(options).logDevices();
}

void DeviceAudioFactory::enumerateValidSettings(DeviceOptionsManager& options, RecorderBase* recorder)
{
    // Without a recorder the options are left as they were.
    if (!recorder)
        return;
    // The formats are listed before the selection is validated.
    RecordingFormats::enumerateValidSettings(options, *recorder);
    RecordingFormats::validateSettings(options, *recorder);
}
