#pragma once

#include "Audio/Midi/MidiOutDevice.h"

#include <array>

class RtMidiOut;

// A MIDI port of the machine, reached through the shared RtMidi output (not owned). Without
// that object (RtMidi failed to start) it has no ports and drops everything; messages to a
// closed device are dropped too.
// Threads: as MidiOutDevice.
class RtMidiOutDevice : public MidiOutDevice {
public:
    RtMidiOutDevice();
    ~RtMidiOutDevice() override;

    int getPortCount() override;
    void open(int port) override;
    void close() override;
    void programChange(int channel, int program) override;
    void noteOn(int channel, int note, int velocity) override;
    void noteOff(int channel, int note) override;
    void allSoundOff(int channel) override;
    void pitchBend(int channel, int value) override;

    // The two data bytes of a pitch bend: the 14-bit value + 8192, low seven bits first.
    static std::array<unsigned char, 2> pitchBendBytes(int value);
    // The bytes of one channel message (two for a program change); returns their count.
    static int encodeMessage(int status, int channel, int data1, int data2, unsigned char* bytes);

private:
    void sendMessage(int status, int channel, int data1, int data2);
    void closePort();

    RtMidiOut* m_out;
    std::array<unsigned char, 3> m_message {};
};
