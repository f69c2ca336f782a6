#pragma once

#include <cstddef>
#include <functional>
#include <string>

// One open MIDI input port.
// Threads: open and the destructor run on the main thread; the callbacks are called on the port's
// own thread and must not touch main-thread state.
class MidiInputPort {
public:
    using MessageCallback = std::function<void(const unsigned char* bytes, size_t size)>;
    using ErrorCallback = std::function<void(int type, const std::string& text)>;

    virtual ~MidiInputPort() = default;
    virtual void setCallbacks(MessageCallback message, ErrorCallback error) = 0;
    virtual void open(int port, const std::string& clientName) = 0;
};
