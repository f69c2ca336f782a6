/*
 * Builds the tracks empty; a negative count gives an empty container.
 */
#include "Platform/MidiFile/MIDIMultiTrack.h"

namespace jdkmidi {

MIDIMultiTrack::MIDIMultiTrack(int trackCount)
    : m_tracks(static_cast<size_t>(trackCount > 0 ? trackCount : 0))
{
}

} // namespace jdkmidi
