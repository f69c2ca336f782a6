#pragma once

#include <cstdint>
#include <vector>

namespace midifile {

// One event read from a file: its absolute tick, its time in seconds (after the time analysis),
// and its message: a channel message (status and data), a meta event (0xFF, type, data) or a
// SysEx message (0xF0 or 0xF7 and the data as stored).
class MidiEvent {
public:
    int64_t tick = 0;
    double seconds = 0.0;
    std::vector<uint8_t> message;

    bool isNoteOn() const;
    // A note-off message, or a note-on with velocity 0.
    bool isNoteOff() const;
    bool isPitchBend() const;
    bool isMeta() const { return message.size() >= 2 && message[0] == 0xFF; }
    bool isSysEx() const { return !message.empty() && (message[0] == 0xF0 || message[0] == 0xF7); }
    // -1 for other than channel messages.
    int channel() const;
    int getKeyNumber() const;
    int getVelocity() const;
    // -8192 to 8191 around the centre.
    int pitchBendValue() const;
    int metaType() const { return isMeta() ? message[1] : -1; }
    // The data bytes after the meta type.
    std::vector<uint8_t> metaData() const;
    // Microseconds per quarter note of a set-tempo event, else 0.
    uint32_t tempoMicroseconds() const;

private:
    int statusKind() const;
};

using MidiEventList = std::vector<MidiEvent>;

} // namespace midifile
