#pragma once

#include "Audio/Midi/FluidSynthHandles.h"
#include "Audio/Midi/FluidSynthPortAudioDriver.h"
#include "Audio/Midi/MidiOutDevice.h"

#include <QObject>
#include <QTimer>

#include <memory>

class DeviceOptionsManager;
class PlayerBase;
class PlayerListener;

// MIDI through the software synthesizer with the sound font at soundFontPath. The synthesizer
// renders into a player of the program's own, started at the first note and stopped when nothing
// has sounded for 12 seconds.
// Threads: every operation runs on the device's (main) thread. The player renders the driver on
// the audio output thread under the driver's mutex, which is also taken whenever the synthesizer
// is attached or detached. Note, program and controller calls reach the synthesizer without that
// mutex (it locks itself). The device owns the synthesizer, the driver and the player; the
// options and the player listener are not owned.
class FSMidiOutDevice : public QObject, public MidiOutDevice {
    Q_OBJECT
public:
    explicit FSMidiOutDevice(DeviceOptionsManager* options);
    ~FSMidiOutDevice() override;

    // The software synthesizer is always there, as one port.
    int getPortCount() override { return 1; }
    void open(int port) override;
    void close() override;
    void setPlayerListener(PlayerListener* listener) override;
    void programChange(int channel, int program) override;
    void noteOn(int channel, int note, int velocity) override;
    void noteOff(int channel, int note) override;
    void allSoundOff(int channel) override;
    void pitchBend(int channel, int value) override;

    bool isLoaded() const { return m_handles.soundFontId != -1; }
    PlayerBase* player() const { return m_player.get(); }
    QTimer& stopPlaybackTimer() { return m_stopPlaybackTimer; }
    void stopPlayerIfIdle();

signals:
    void sigStartStopPlaybackTimer();
    void sigStopStopPlaybackTimer();

private:
    void startStopTimerIfSilent();

    DeviceOptionsManager* m_options;
    FluidSynthHandles m_handles;
    FluidSynthPortAudioDriver m_driver;
    std::unique_ptr<PlayerBase> m_player;
    PlayerListener* m_playerListener = nullptr;
    QTimer m_stopPlaybackTimer;
};
