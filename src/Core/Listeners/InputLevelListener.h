#pragma once

#include <cstdint>

// Hears the input level. The time stamp is in nanoseconds of the engine's clock; 0 lets the
// listener use its own clock, a negative one resets its meters. Registers with the installed
// engine registry on construction and unregisters on destruction.
// Threads: constructed, destroyed and notified on the main thread (the engine hands levels over
// on its tick, never from the audio thread).
class InputLevelListener {
public:
    InputLevelListener();
    virtual ~InputLevelListener();
    InputLevelListener(const InputLevelListener&) = delete;
    InputLevelListener& operator=(const InputLevelListener&) = delete;

    virtual void inputLevelChanged(int64_t timeNs, float level, float peak) = 0;
};
