#pragma once

#include "Platform/MidiFile/MIDITimedMessage.h"

#include <cstddef>
#include <vector>

namespace jdkmidi {

// A fixed number of tracks of timed messages. Owned by the caller; not thread-safe.
class MIDIMultiTrack {
public:
    explicit MIDIMultiTrack(int trackCount);

    int trackCount() const { return static_cast<int>(m_tracks.size()); }
    MIDITrack& track(int index) { return m_tracks.at(static_cast<size_t>(index)); }
    const MIDITrack& track(int index) const { return m_tracks.at(static_cast<size_t>(index)); }

private:
    std::vector<MIDITrack> m_tracks;
};

} // namespace jdkmidi
