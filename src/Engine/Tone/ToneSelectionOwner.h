#pragma once

#include "Audio/Midi/ToneSelection.h"

#include <vector>

class TonePlayer;

// The holder of the tone selection (which tones sound on which channel) and of the players the
// channels sound on. The note-slider layer implements it; the engine routes channels to players.
// Threads: main thread only (MIDI input reaches it through the engine's main-thread hand-over).
class ToneSelectionOwner {
public:
    virtual ~ToneSelectionOwner() = default;

    virtual void stopAllTones(bool immediate) = 0;
    // Not owned; null leaves the channel silent.
    virtual void setChannelPlayer(int channel, TonePlayer* player) = 0;
    virtual TonePlayer* channelPlayer(int channel) const = 0;
    // Clears the players of all four channels.
    virtual void clearChannelPlayers() = 0;
    // Adds the tone of a note (0 = C0) to a channel and sounds it; notify tells the views.
    virtual void setNoteTone(int channel, int note, bool notify) = 0;
    // Removes the tone of a note from a channel and tells its player.
    virtual void removeNoteTone(int channel, int note, bool notify) = 0;
    // The tones selected on a channel become these (a document's note slider tones on channel 1);
    // nothing changes while nothing holds the selection.
    virtual void setSelectedTones(int /*channel*/, const std::vector<ToneSelection>& /*tones*/) { }
    // The selected tones of every channel sound until all tones stop.
    virtual void playSelection() { }
    // No tone stays selected.
    virtual void resetSelection() { }
};
