#pragma once

#include <vector>

class DeviceOptionsManager;
class RecorderBase;

// Which formats the selected input can record, asked of the recorder (which alone can tell), and
// the fall-back of an unrecordable format to one that works.
// Threads: main thread; the recorder's format test opens no running stream.
namespace RecordingFormats {

// The standard rates, then the selected input's default rate when it is another one.
std::vector<int> candidateSampleRates(const DeviceOptionsManager& options);
// Replaces the valid sample rates, channel formats and bit depths of the options.
void enumerateValidSettings(DeviceOptionsManager& options, RecorderBase& recorder);
// Makes the chosen rate and channel format recordable, or leaves them when nothing is.
void validateSettings(DeviceOptionsManager& options, RecorderBase& recorder);

} // namespace RecordingFormats
