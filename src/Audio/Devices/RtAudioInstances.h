#pragma once

#include <RtAudio.h>

#include <QString>

#include <memory>
#include <string>

// The process-wide RtAudio instances, one per RtAudio interface number, and what the program
// knows of those numbers. Interface numbers are the program's own: 1 the system's native
// interface (Core Audio on macOS, PulseAudio on Linux), 6 ASIO, 7 WASAPI, 8 DirectSound.
// Threads: main thread; the table has its own mutex all the same.
namespace RtAudioInstances {

RtAudio::Api apiOf(int interfaceNumber);
QString interfaceName(int interfaceNumber);

// Fills place with the table's instance for the interface (creating it when the table has none)
// unless place already holds an instance of that interface. Returns whether it was created now.
bool share(std::shared_ptr<RtAudio>& place, int interfaceNumber);
// Empties the table (the engine's shutdown and device rescans); instances held elsewhere live on.
void clear();

const char* errorTypeName(RtAudioError::Type type);
// Logs "RtAudioRecorder Error <type>: <message>" at the error level.
void logError(RtAudioError::Type type, const std::string& message);

} // namespace RtAudioInstances
