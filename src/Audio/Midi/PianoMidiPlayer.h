#pragma once

#include "Audio/Midi/TonePlayer.h"

class MidiOutDevice;

// Plays every tone as a plain note on MIDI channel 0 (piano playback).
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
    MidiOutDevice* m_device;
    std::vector<ToneSelection> m_tones;
    std::vector<ToneSelection> m_merged;
    float m_velocity = 1.0f;
};
