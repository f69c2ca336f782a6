#pragma once

#include <string>
#include <vector>

// What the PulseAudio server tells of its output: the default sink (PULSE_SINK when set, as for
// every libpulse client of this process) with its monitor source and
// rate, and the applications that play into it. The stand-in for Core Audio's device and process
// properties on Linux.
// Threads: any; each query runs its own connection and main loop and blocks until answered.
namespace PulseAudioServer {

struct PlayingApp {
    int pid = 0;
    // The executable's name: the counterpart of an application identifier.
    std::string binary;
    std::string name;
};

struct State {
    std::string defaultSink;
    std::string monitorSource;
    int sampleRate = 0;
    std::vector<PlayingApp> apps;
};

// False when the server cannot be reached.
bool query(State& state);
bool isReachable();

} // namespace PulseAudioServer
