#pragma once

#include "Engine/Devices/MidiInputPort.h"

#include <vector>

class RtMidiIn;

// A MIDI input port over the shared RtMidi input (not owned; without it nothing arrives).
// Threads: as MidiInputPort; RtMidi calls the callbacks on its own thread. The destructor cancels
// them and closes the port.
class RtMidiInputPort : public MidiInputPort {
public:
    RtMidiInputPort();
    ~RtMidiInputPort() override;

    void setCallbacks(MessageCallback message, ErrorCallback error) override;
    void open(int port, const std::string& clientName) override;

private:
    static void onMessage(double stamp, std::vector<unsigned char>* message, void* self);
    static void onError(int type, const std::string& text, void* self);

    RtMidiIn* m_in;
    MessageCallback m_message;
    ErrorCallback m_error;
};
