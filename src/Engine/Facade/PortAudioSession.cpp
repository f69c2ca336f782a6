/*
 * Pairs one Pa_Initialize with at most one Pa_Terminate and logs a failure of either.
 */
#include "Engine/Facade/PortAudioSession.h"

#include "Audio/Devices/DeviceEnumerator.h"
#include "Core/Log/Logger.h"

#include <portaudio.h>

PortAudioSession::PortAudioSession()
{
    DeviceEnumerator::awaitPortAudioAhead();
    const PaError error = Pa_Initialize();
    m_initialised = error == paNoError;
    if (!m_initialised)
        Logger::logf(Logger::Error, "Pa_Initialize returned %s", Pa_GetErrorText(error));
}

PortAudioSession::~PortAudioSession()
{
    // A failed Pa_Initialize must not be matched by Pa_Terminate, which would take away another
    // holder's count.
    if (!m_initialised)
        return;
    const PaError error = Pa_Terminate();
    if (error != paNoError)
        Logger::logf(Logger::Error, "Pa_Terminate returned %s", Pa_GetErrorText(error));
}
