#pragma once

namespace ToneDispatcher {

// What the tone dispatcher tells the engine when tones start sounding.
// Threads: main thread only.
class Observer {
public:
    virtual ~Observer() = default;
    virtual void onTonePlayerStarted(int channel) = 0;
    virtual void onToneGeneratorStarted(int value, bool started) = 0;
};

} // namespace ToneDispatcher
