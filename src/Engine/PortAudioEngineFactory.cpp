/*
 * Makes a PortAudio recorder whatever the options select, but leaves the choice of player to
 * createDevicePlayer, which gets the caller's mutex and kind.
 */
#include "Engine/PortAudioEngineFactory.h"

#include "Audio/DeviceOptionsManager.h"
#include "Audio/PortAudioPlayer.h"
#include "Audio/PortAudioRecorder.h"

std::unique_ptr<RecorderBase> PortAudioEngineFactory::createRecorder(DeviceOptionsManager& options)
{
    return std::make_unique<PortAudioRecorder>(&options);
}

std::unique_ptr<PlayerBase> PortAudioEngineFactory::createPlayer(
    DeviceOptionsManager& options, QBasicMutex* mutex, int kind)
{
    return createDevicePlayer(&options, mutex, kind, 0);
}
