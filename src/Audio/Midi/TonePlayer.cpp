/*
 * Converts a fraction to a MIDI velocity: 0.5 gives 64, 1.2 gives 127.
 */
#include "Audio/Midi/TonePlayer.h"

#include <algorithm>

int TonePlayer::velocityOf(float fraction)
{
    return std::clamp(static_cast<int>(fraction * 127.0f + 0.5f), 0, 127);
}
