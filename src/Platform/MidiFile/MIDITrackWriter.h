#pragma once

#include "Platform/MidiFile/MIDIMultiTrack.h"

#include <cstdint>
#include <string>
#include <vector>

namespace jdkmidi {

// Adds events to the selected track of a container it does not own. Channels are 0 to 15; data
// bytes are cut to seven bits so that they never read as status bytes. Not thread-safe.
class MIDITrackWriter {
public:
    // Text meta-event types.
    static constexpr uint8_t textGeneric = 1;
    static constexpr uint8_t textCopyright = 2;
    static constexpr uint8_t textTrackName = 3;
    static constexpr uint8_t textInstrumentName = 4;

    explicit MIDITrackWriter(MIDIMultiTrack& tracks);

    // Later events go to this track; an index outside the container drops them.
    void selectTrack(int index);
    int selectedTrack() const { return m_track; }

    void addText(uint32_t tick, uint8_t type, const std::string& text);
    // Numerator, denominator as a power of two, MIDI clocks per click, 32nd notes per quarter.
    void addTimeSignature(uint32_t tick, uint8_t numerator, uint8_t denominatorPower, uint8_t clocksPerClick,
        uint8_t thirtySecondsPerQuarter);
    void addTempo(uint32_t tick, uint32_t microsecondsPerQuarter);

    void noteOn(uint32_t tick, int channel, int note, int velocity);
    void noteOff(uint32_t tick, int channel, int note, int velocity);
    // value -8192 to 8191 around the centre; written as 14 bits centred on 8192.
    void pitchBend(uint32_t tick, int channel, int value);
    void programChange(uint32_t tick, int channel, int program);
    // A complete SysEx message from its 0xF0 to its 0xF7.
    void addSysEx(uint32_t tick, const std::vector<uint8_t>& message);

private:
    void add(uint32_t tick, std::vector<uint8_t> bytes);
    void addChannel(uint32_t tick, uint8_t kind, int channel, int data1, int data2, bool twoDataBytes);

    MIDIMultiTrack& m_tracks;
    int m_track = 0;
};

} // namespace jdkmidi
