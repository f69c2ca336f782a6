#pragma once

#include <QBasicMutex>

#include <memory>

class DeviceOptionsManager;
class PlayerBase;
class RecorderBase;
namespace Options {
class KalventGraphOptions;
}

// Makes the engine's recorder and file player for the device options.
// Threads: main thread only.
class EngineAudioFactory {
public:
    virtual ~EngineAudioFactory() = default;
    virtual std::unique_ptr<RecorderBase> createRecorder(
        DeviceOptionsManager& options, Options::KalventGraphOptions& optionSet)
        = 0;
    // The player pulls its source under mutex (owned by the engine).
    virtual std::unique_ptr<PlayerBase> createPlayer(
        DeviceOptionsManager& options, QBasicMutex* mutex, int kind)
        = 0;
    // Fills the device options' lists; force restarts PortAudio (every stream must be closed).
    virtual void enumerateDevices(DeviceOptionsManager& /*options*/, bool /*force*/) { }
    // Writes the device report of the lists last enumerated into the log.
    virtual void logDevices(DeviceOptionsManager& /*options*/) { }
    // The formats the selected input can record with the recorder, then a valid selection.
    virtual void enumerateValidSettings(DeviceOptionsManager& /*options*/, RecorderBase* /*recorder*/) { }
};
