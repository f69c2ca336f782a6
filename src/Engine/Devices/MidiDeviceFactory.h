#pragma once

#include <memory>

class DeviceOptionsManager;
class MidiOutDevice;
class MidiInputPort;

// Makes the engine's MIDI devices: the software synthesizer, a MIDI port output and the MIDI input.
// Threads: main thread only.
class MidiDeviceFactory {
public:
    enum OutputKind { Synthesizer = 1, Port = 2 };

    virtual ~MidiDeviceFactory() = default;
    virtual std::unique_ptr<MidiOutDevice> createOutput(OutputKind kind, DeviceOptionsManager& options) = 0;
    // Whether the device can be opened: the synthesizer always (its open reports a missing sound
    // font), a port when it exists.
    virtual bool isUsable(MidiOutDevice& device, OutputKind kind, int port) = 0;
    // The player the synthesizer renders into; null for ports.
    virtual class PlayerBase* internalPlayer(MidiOutDevice& device, OutputKind kind) = 0;
    virtual std::unique_ptr<MidiInputPort> createInput() = 0;
};

// The subsystem's devices: FSMidiOutDevice, RtMidiOutDevice and an RtMidi input.
class DefaultMidiDeviceFactory : public MidiDeviceFactory {
public:
    std::unique_ptr<MidiOutDevice> createOutput(OutputKind kind, DeviceOptionsManager& options) override;
    bool isUsable(MidiOutDevice& device, OutputKind kind, int port) override;
    PlayerBase* internalPlayer(MidiOutDevice& device, OutputKind kind) override;
    std::unique_ptr<MidiInputPort> createInput() override;
};
