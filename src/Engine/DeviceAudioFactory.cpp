/*
 * Forwards recorder and player creation to the global factory functions. The leading :: is needed
 * because the plain names would find these member functions first.
 */
#include "Engine/DeviceAudioFactory.h"

#include "Audio/AudioFactories.h"
#include "Audio/PlayerBase.h"
#include "Audio/RecorderBase.h"

std::unique_ptr<RecorderBase> DeviceAudioFactory::createRecorder(
    DeviceOptionsManager& options, Options::KalventGraphOptions& optionSet)
{
    return ::createRecorder(options, optionSet, false);
}

std::unique_ptr<PlayerBase> DeviceAudioFactory::createPlayer(
    DeviceOptionsManager& options, QBasicMutex* mutex, int kind)
{
    return ::createPlayer(&options, mutex, kind, 0);
}
