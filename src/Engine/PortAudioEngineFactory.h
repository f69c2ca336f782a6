#pragma once

#include "Engine/EngineAudioFactory.h"

// The PortAudio recorder and player of the audio subsystem.
class PortAudioEngineFactory : public EngineAudioFactory {
public:
    std::unique_ptr<RecorderBase> createRecorder(DeviceOptionsManager& options) override;
    std::unique_ptr<PlayerBase> createPlayer(
        DeviceOptionsManager& options, QBasicMutex* mutex, int kind) override;
};
