#pragma once

#include <map>
#include <utility>
#include <vector>

class PlayerListener;

// Where MIDI notes, programs and pitch bends go: the software synthesizer or a MIDI port. The base
// operations keep, when trackNotes is set, the notes that sound and the last pitch bend of each
// channel. Channels are 0-15, notes and programs 0-127, pitch bends -8192..8191 (0 the centre).
// Threads: no lock; callers reach a device one call at a time (main thread, MIDI input thread).
class MidiOutDevice {
public:
    MidiOutDevice() = default;
    MidiOutDevice(const MidiOutDevice&) = delete;
    MidiOutDevice& operator=(const MidiOutDevice&) = delete;
    virtual ~MidiOutDevice() = default;

    virtual int getPortCount() { return 1; }
    virtual void open(int port);
    // Forgets the records and closes.
    virtual void close();
    virtual void setPlayerListener(PlayerListener* /*listener*/) { }
    virtual void programChange(int /*channel*/, int /*program*/) { }
    virtual void noteOn(int channel, int note, int velocity);
    virtual void noteOff(int channel, int note);
    // Forgets the notes of every channel, not only of the one given.
    virtual void allSoundOff(int channel);
    virtual void pitchBend(int channel, int value);
    // Bends by cents (callers keep them within +-200, the bend range receivers are assumed to have).
    virtual void pitchBendCents(int channel, float cents);

    static int pitchBendValueOfCents(float cents);

    bool isOpen = false;
    int defaultVelocity = 127;
    bool trackNotes = false;
    // (channel, note) of the notes switched on and not yet off.
    std::map<std::pair<int, int>, bool> soundingNotes;
    std::vector<int> channelPitchBends;
};
