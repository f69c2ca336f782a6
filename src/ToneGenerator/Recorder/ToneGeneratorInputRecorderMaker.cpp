/*
 * Builds the recorder on the address of the caller's options, which must stay alive while it uses
 * them.
 */
#include "ToneGenerator/Recorder/ToneGeneratorInputRecorderMaker.h"

#include "ToneGenerator/Recorder/ToneGeneratorInputRecorder.h"

std::unique_ptr<RecorderBase> ToneGeneratorInputRecorderMaker::makeRecorder(
    DeviceOptionsManager& options, Options::KalventGraphOptions& /*optionSet*/)
{
    return std::make_unique<ToneGeneratorInputRecorder>(&options);
}
