#pragma once

#include "Platform/MidiFile/MidiEvent.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace midifile {

// Reads Standard MIDI Files of format 0 and 1. A file is outside input: a damaged or hostile
// file (chunks past the end, over-long variable-length quantities, data without a status,
// more than maxFileBytes or maxEvents) is refused as a whole, and the object stays empty.
// Not thread-safe.
class MidiFile {
public:
    static constexpr size_t maxFileBytes = 16 * 1024 * 1024;
    static constexpr size_t maxEvents = 2'000'000;

    bool read(const std::string& path);
    bool readBytes(const uint8_t* data, size_t size);

    // Gives every event its time in seconds, following the set-tempo events of all tracks.
    void doTimeAnalysis();

    int getFormat() const { return m_format; }
    int getTrackCount() const { return static_cast<int>(m_tracks.size()); }
    // Ticks per quarter note; for SMPTE time, the negative frames per second times 256 plus
    // ticks per frame as stored.
    int getDivision() const { return m_division; }
    const MidiEventList& operator[](int track) const { return m_tracks.at(static_cast<size_t>(track)); }

private:
    bool parse(const uint8_t* data, size_t size);
    bool parseTrack(const uint8_t* data, size_t size, MidiEventList& events, size_t& eventCount);
    double secondsPerTickWithoutTempo() const;

    int m_format = 0;
    int m_division = 0;
    std::vector<MidiEventList> m_tracks;
};

} // namespace midifile
