/*
 * Chooses the recorder and player classes from the device options. A recorder comes from the tone
 * generator if selected, otherwise from a device kind; a player is either a bus on the shared
 * mixer or a device player of its own.
 */
#include "Audio/Devices/AudioFactories.h"

#include "Audio/Recorders/CoreAudioTapRecorder.h"
#include "Audio/Devices/DeviceOptionsManager.h"
#include "Audio/Mixer/MixerBusPlayer.h"
#include "Audio/Playback/PortAudioPlayer.h"
#include "Audio/Recorders/PortAudioRecorder.h"
#include "Audio/Recorders/RtAudioRecorder.h"
#include "Audio/Recorders/ToneGeneratorRecorderMaker.h"
#include "Core/Log/Logger.h"

std::unique_ptr<RecorderBase> createRecorder(
    DeviceOptionsManager& options, Options::KalventGraphOptions& optionSet, bool followSelectedInput)
{
    if (options.isSoundGeneratorInput()) {
        if (ToneGeneratorRecorderMaker* maker = ToneGeneratorRecorderMaker::installed()) {
            logMessageText("Creating ToneGeneratorRecorder");
            return maker->makeRecorder(options, optionSet);
        }
        // Not fatal: without a maker the code goes on to create an ordinary recorder below.
        logErrorText("createRecorder: no tone generator recorder is installed");
    }
    auto kind = static_cast<int>(options.audioRecordingAPI);
    const DeviceInfo* input = options.getSelectedInputDeviceInfo();
    // With no input selected, the kind from the recording interface option stands.
    if (followSelectedInput && input)
        kind = input->kind;
    Logger::logf(Logger::Message, "Creating recorder for API %d", kind);
    switch (kind) {
    case DeviceInfo::RtAudioDevice:
        return std::make_unique<RtAudioRecorder>(&options);
    case DeviceInfo::CoreAudioTapSource:
        return std::make_unique<CoreAudioTapRecorder>(&options);
    // Any kind without a case of its own is recorded through PortAudio.
    default:
        return std::make_unique<PortAudioRecorder>(&options);
    }
}

std::unique_ptr<PlayerBase> createPlayer(
    DeviceOptionsManager* options, QBasicMutex* mutex, int kind, int outputSelector)
{
    // All conditions must hold for a mixer bus: with sharedOutput on, a SoundFilePreview player or
    // output selector 1 still gets a device player.
    if (options->sharedOutput && kind != PlayerBase::SoundFilePreview && kind != PlayerBase::DedicatedPlayer
        && outputSelector != 1)
        return std::make_unique<MixerBusPlayer>(
            options, mutex, static_cast<uint32_t>(kind), static_cast<uint32_t>(outputSelector));
    return createDevicePlayer(options, mutex, kind, outputSelector);
}
