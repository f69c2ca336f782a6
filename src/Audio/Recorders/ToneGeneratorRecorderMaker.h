#pragma once

#include <memory>

class DeviceOptionsManager;
class RecorderBase;

namespace Options {
class KalventGraphOptions;
}

// Makes the recorder of the sound-generator input, which the tone generator implements and
// installs at start-up. Threads: main thread.
class ToneGeneratorRecorderMaker {
public:
    virtual std::unique_ptr<RecorderBase> makeRecorder(
        DeviceOptionsManager& options, Options::KalventGraphOptions& optionSet)
        = 0;

    // Not owned; nullptr uninstalls.
    static void install(ToneGeneratorRecorderMaker* maker);
    static ToneGeneratorRecorderMaker* installed();

protected:
    ~ToneGeneratorRecorderMaker() = default;
};
