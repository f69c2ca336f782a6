#pragma once

#include "Audio/Midi/TonePlayer.h"

class MidiOutDevice;

// Plays every tone as a note on MIDI channel 0 (piano playback), bent to the tone's own
// frequency: each note goes out after the pitch bend of its tone, and a held tone that moves
// within its note sends only its new bend. The channel has one bend, so of tones held together
// with different bends the one struck last sets it; the notes of one tuning share theirs.
// Threads: as TonePlayer. The device is not owned and may be null.
class PianoMidiPlayer : public TonePlayer {
public:
    explicit PianoMidiPlayer(MidiOutDevice* device);

    void setDevice(MidiOutDevice* device) { m_device = device; }
    void setProgram(int program);
    void setTones(const std::vector<ToneSelection>& tones) override;
    void stopAll(bool immediate) override;
    void retrigger(const ToneSelection& tone) override;
    void setVelocity(float fraction) override { m_velocity = fraction; }

    const std::vector<ToneSelection>& currentTones() const { return m_tones; }

private:
    // The tone's bend, then its note.
    void strike(const ToneSelection& tone, int velocity);

    MidiOutDevice* m_device;
    std::vector<ToneSelection> m_tones;
    std::vector<ToneSelection> m_merged;
    float m_velocity = 1.0f;
};
