#pragma once

#include "Audio/Recorders/RecorderBase.h"
#include "Engine/Facade/EngineAudioFactory.h"
#include "Engine/States/NullFilePlayer.h"

#include <memory>

// The engine's audio for programs that drive documents without devices (benchmarks, fuzz
// targets): a recorder that never starts and a player that plays into nothing.
class QuietRecorder : public RecorderBase {
public:
    bool isRunning() const override { return false; }
    bool start() override { return false; }
    void stop(bool) override { }
    void setClient(RecorderClient*) override { }
};

class QuietEngineAudio : public EngineAudioFactory {
public:
    std::unique_ptr<RecorderBase> createRecorder(DeviceOptionsManager&, Options::KalventGraphOptions&) override
    {
        return std::make_unique<QuietRecorder>();
    }
    std::unique_ptr<PlayerBase> createPlayer(DeviceOptionsManager& options, QBasicMutex* mutex, int) override
    {
        return std::make_unique<NullFilePlayer>(&options, mutex);
    }
};
