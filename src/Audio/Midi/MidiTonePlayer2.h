#pragma once

#include "Audio/Midi/TonePlayer.h"

#include <array>

class MidiOutDevice;

// Gives each tone a MIDI channel of its own (1-8 and 10-15) and bends it to the tone's exact
// frequency; a tone beyond the fourteenth is dropped. The last channel freed is the first reused.
// Threads: as TonePlayer. The device is not owned and may be null.
class MidiTonePlayer2 : public TonePlayer {
public:
    explicit MidiTonePlayer2(MidiOutDevice* device);

    void setDevice(MidiOutDevice* device) { m_device = device; }
    void setProgram(int program);
    void setAlternateProgram(int program) { m_alternateProgram = program; }
    void setTones(const std::vector<ToneSelection>& tones) override;
    void stopAll(bool immediate) override;
    void retrigger(const ToneSelection& tone) override;
    void setVelocity(float fraction) override { m_velocity = fraction; }

    const std::vector<ToneSelection>& currentTones() const { return m_tones; }

private:
    void resetChannels();
    void startTone(const ToneSelection& tone);
    void updateTone(const ToneSelection& tone);
    void sendProgram(int channel, int program);

    MidiOutDevice* m_device;
    std::array<int, 16> m_nextChannel {};
    int m_freeHead = 1;
    std::array<int, 16> m_sentProgram {};
    int m_program = -1;
    int m_alternateProgram = -1;
    std::vector<ToneSelection> m_tones;
    std::vector<ToneSelection> m_merged;
    float m_velocity = 1.0f;
};
