#pragma once

#include "Platform/MidiFile/MIDIFileWriteStream.h"
#include "Platform/MidiFile/MIDIMultiTrack.h"

#include <cstdint>
#include <vector>

namespace jdkmidi {

// Writes a container as a Standard MIDI File of format 1 (format 0 for a single track). Each
// track's events go out in tick order, events of equal tick in the order they were added;
// channel messages use running status, and every track ends with an end-of-track event at its
// last tick. Holds references to both; not thread-safe.
class MIDIFileWriteMultiTrack {
public:
    MIDIFileWriteMultiTrack(const MIDIMultiTrack& tracks, MIDIFileWriteStream& stream);

    // Writes the header and the first trackCount tracks with division ticks per quarter note;
    // false when trackCount or division is out of range or the stream failed.
    bool write(int trackCount, int division);

    // The bytes of one track chunk, "MTrk" and length included.
    static std::vector<uint8_t> trackChunk(const MIDITrack& track);

private:
    const MIDIMultiTrack& m_tracks;
    MIDIFileWriteStream& m_stream;
};

} // namespace jdkmidi
