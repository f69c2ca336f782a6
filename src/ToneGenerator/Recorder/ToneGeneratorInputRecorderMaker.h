#pragma once

#include "Audio/Recorders/ToneGeneratorRecorderMaker.h"

// Makes the "Sound Generator" input's recorder for the recorder factory; the
// application installs one at start-up (ToneGeneratorRecorderMaker::install).
// Threads: main thread.
class ToneGeneratorInputRecorderMaker final : public ToneGeneratorRecorderMaker {
public:
    std::unique_ptr<RecorderBase> makeRecorder(
        DeviceOptionsManager& options, Options::KalventGraphOptions& optionSet) override;
};
