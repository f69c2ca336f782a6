#pragma once

#include "Audio/Midi/MidiTonePlayer2.h"
#include "Audio/Midi/PianoMidiPlayer.h"
#include "Engine/Devices/MidiDeviceFactory.h"

#include <QMutex>
#include <QObject>

#include <atomic>
#include <memory>

class DeviceOptionsManager;
class EngineAudioFactory;
class MidiInputPort;
class PlayerBase;
class RecorderBase;
class ToneSelectionOwner;
class WavePlayerAdapter;
namespace Options {
class KalventGraphOptions;
}

// The engine's tone and MIDI devices: two tone players with their sine-wave adapters, the MIDI
// output with the piano and MIDI tone players, and the MIDI input; it routes the two tone
// channels to them and feeds what they play to a tone-generator recorder.
// Threads: main thread, except handleMidiInput, which the MIDI input thread calls: it only posts
// the message to the main thread. Ownership: owns the players, adapters and MIDI devices; the
// options, factories, tone selection owner and recorder are not owned.
class EngineDevices {
public:
    EngineDevices(DeviceOptionsManager& options, Options::KalventGraphOptions& optionSet,
        EngineAudioFactory* audio, std::unique_ptr<MidiDeviceFactory> midi);
    ~EngineDevices();
    EngineDevices(const EngineDevices&) = delete;
    EngineDevices& operator=(const EngineDevices&) = delete;

    // Null until the note-slider layer installs one.
    void setToneSelectionOwner(ToneSelectionOwner* owner) { m_tones = owner; }
    ToneSelectionOwner* toneSelectionOwner() const { return m_tones; }
    // The tone generator's output player (not owned), fed to the recorder like the tone players.
    void setToneGeneratorPlayer(PlayerBase* player) { m_toneGeneratorPlayer = player; }

    // Replaces the MIDI device maker; the MIDI devices of the old one are closed first.
    void setMidiDeviceFactory(std::unique_ptr<MidiDeviceFactory> midi);

    // Makes tone player 1 and wave adapter 1 afresh.
    void createTonePlayers();
    // Opens the MIDI output, the tone channels and the MIDI input for the device options;
    // recorder receives what the players play when it is a tone-generator recorder.
    void openMidi(bool reopenOutput, RecorderBase* recorder);
    void deleteMidiOutput();
    // Closes the MIDI input and deletes the MIDI output.
    void closeMidi();
    // Gives every tone source the recorder as listener when it is one, else none.
    void attachRecorder(RecorderBase* recorder);
    // Channel gains for the output volume v.
    void applyChannelVolumes(float v);
    // Sends the reference pitch's offset from 440 Hz tuning to the MIDI output.
    void tuneMidiOutput();
    // 1200 x log2 of the reference A against the nearest note of the 440 Hz scale.
    static double tuningCents(double referenceA);
    void stopAllTones();
    // Stops both tone players at once (their streams close before a device rescan).
    void stopTonePlayers();

    // Any thread: a MIDI input message, applied to the tone selection on the main thread.
    void handleMidiInput(const unsigned char* bytes, size_t size);

    MidiOutDevice* midiOutput() const { return m_midiOut.get(); }
    PlayerBase* tonePlayer(int index) const;
    WavePlayerAdapter* waveAdapter(int index) const;
    // The player that feeds tone channel 0 or 1 into the recorder; null when none.
    PlayerBase* channelSource(int channel) const;
    PianoMidiPlayer& pianoPlayer() { return m_piano; }
    MidiTonePlayer2& midiTonePlayer() { return m_midiTone; }

private:
    void openMidiOutput();
    void openMidiInput();
    void routeChannels(RecorderBase* recorder);
    void deleteSecondTonePlayer();
    void setChannelPlayer(int channel, TonePlayer* player);
    void applyMidiInput(int generation, int status, int note, int velocity);

    DeviceOptionsManager& m_options;
    Options::KalventGraphOptions& m_optionSet;
    EngineAudioFactory* m_audio;
    std::unique_ptr<MidiDeviceFactory> m_midi;
    ToneSelectionOwner* m_tones = nullptr;
    PlayerBase* m_toneGeneratorPlayer = nullptr;
    QMutex m_toneMutex;
    QMutex m_toneMutex2;
    std::unique_ptr<PlayerBase> m_tonePlayer1;
    std::unique_ptr<PlayerBase> m_tonePlayer2;
    std::unique_ptr<WavePlayerAdapter> m_wave1;
    std::unique_ptr<WavePlayerAdapter> m_wave2;
    std::unique_ptr<MidiOutDevice> m_midiOut;
    MidiDeviceFactory::OutputKind m_midiKind = MidiDeviceFactory::Synthesizer;
    PianoMidiPlayer m_piano { nullptr };
    MidiTonePlayer2 m_midiTone { nullptr };
    PlayerBase* m_sources[2] = { nullptr, nullptr };
    std::unique_ptr<MidiInputPort> m_midiIn;
    // Counts the MIDI inputs opened and closed: a message posted by an earlier one is dropped.
    std::atomic<int> m_midiInGeneration { 0 };
    // Queued MIDI input runs in this object's thread, and is dropped once it is gone.
    QObject m_mainThread;
};
