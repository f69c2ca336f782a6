#pragma once

#include "Audio/Midi/ToneSelection.h"

#include <vector>

// Turns one channel's tone list into sound.
// Threads: no lock; calls come one at a time from the thread that drives the tone selection.
class TonePlayer {
public:
    virtual ~TonePlayer() = default;

    // Makes exactly these tones (sorted by id) sound.
    virtual void setTones(const std::vector<ToneSelection>& tones) = 0;
    virtual void stopAll(bool immediate) = 0;
    // Strikes a held tone again.
    virtual void retrigger(const ToneSelection& tone) = 0;
    virtual void setGain(float value) { gain = value; }
    // Fraction 0..1 of the full MIDI velocity.
    virtual void setVelocity(float fraction) = 0;

    float gain = 1.0f;

protected:
    // v x 127 + 0.5 truncated, within 0..127.
    static int velocityOf(float fraction);
};
