#pragma once

#include "Engine/Facade/EngineAudioFactory.h"

// The audio subsystem's factories: the recorder of the device options' recording interface (or
// the tone generator's) and the player of the chosen output.
class DeviceAudioFactory : public EngineAudioFactory {
public:
    std::unique_ptr<RecorderBase> createRecorder(
        DeviceOptionsManager& options, Options::KalventGraphOptions& optionSet) override;
    std::unique_ptr<PlayerBase> createPlayer(
        DeviceOptionsManager& options, QBasicMutex* mutex, int kind) override;
    void enumerateDevices(DeviceOptionsManager& options, bool force) override;
    void logDevices(DeviceOptionsManager& options) override;
    void enumerateValidSettings(DeviceOptionsManager& options, RecorderBase* recorder) override;
};
