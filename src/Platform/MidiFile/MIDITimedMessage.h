#pragma once

#include <cstdint>
#include <vector>

namespace jdkmidi {

// One event of a track at its absolute tick, its bytes as they stand in the file after the delta
// time: a channel message (status and data), a meta event (0xFF, type, length, data) or a SysEx
// message (0xF0, length, data up to and with the closing 0xF7).
struct MIDITimedMessage {
    uint32_t tick = 0;
    std::vector<uint8_t> bytes;
};

// A track's events in the order they were added.
using MIDITrack = std::vector<MIDITimedMessage>;

} // namespace jdkmidi
