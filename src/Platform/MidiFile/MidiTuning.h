#pragma once

#include <cstdint>
#include <optional>
#include <vector>

// MIDI Tuning Standard single-note tuning change (real-time SysEx): each listed key sounds at
// a given frequency, stored as a semitone (69 = A 440 Hz) and a 14-bit fraction of a semitone.
namespace MidiTuning {

struct NoteTuning {
    int key = 0;
    double frequencyHz = 0.0;
};

// The complete message from 0xF0 to 0xF7 for tuning program program of device device (0x7F:
// all devices). Frequencies are held to notes 0 to 127.99988 (the next step up would read as
// "no change"); keys and numbers are cut to seven bits. At most 127 tunings go into one message.
std::vector<uint8_t> singleNoteTuningChange(
    const std::vector<NoteTuning>& tunings, int program = 0, int device = 0x7F);

// The tunings of a message as the reader gives it (0xF0, then the data with the closing 0xF7);
// nothing for another message or a malformed one. Entries of "no change" (7F 7F 7F) are left out.
std::optional<std::vector<NoteTuning>> parseSingleNoteTuningChange(const std::vector<uint8_t>& message);

} // namespace MidiTuning
