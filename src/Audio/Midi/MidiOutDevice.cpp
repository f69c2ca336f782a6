/*
 * Keeps the base record of a MIDI output: open state, sounding notes and channel bends. Nothing is
 * sent from here; a derived device sends its messages and calls these methods to keep the record
 * current.
 */
#include "Audio/Midi/MidiOutDevice.h"

#include <cmath>

namespace {

constexpr int channelCount = 16;

} // namespace

void MidiOutDevice::open(int)
{
    isOpen = true;
}

void MidiOutDevice::close()
{
    soundingNotes.clear();
    channelPitchBends.assign(channelCount, 0);
    isOpen = false;
}

void MidiOutDevice::noteOn(int channel, int note, int)
{
    if (trackNotes)
        soundingNotes[{ channel, note }] = true;
}

void MidiOutDevice::noteOff(int channel, int note)
{
    if (trackNotes)
        soundingNotes.erase({ channel, note });
}

void MidiOutDevice::allSoundOff(int)
{
    if (trackNotes)
        soundingNotes.clear();
}

void MidiOutDevice::pitchBend(int channel, int value)
{
    if (!trackNotes || channel < 0 || channel >= channelCount)
        return;
    if (channelPitchBends.size() < channelCount)
        channelPitchBends.resize(channelCount, 0);
    channelPitchBends[static_cast<size_t>(channel)] = value;
}

int MidiOutDevice::pitchBendValueOfCents(float cents)
{
    // 200 cents give 8191 and 100 cents give 4095.5, rounded to 4096; -200 gives -8191.
    return static_cast<int>(std::round(static_cast<double>(cents) / 200.0 * 8191.0));
}

void MidiOutDevice::pitchBendCents(int channel, float cents)
{
    pitchBend(channel, pitchBendValueOfCents(cents));
}
