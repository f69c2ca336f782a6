/*
 * Chooses the concrete MIDI class by output kind; isUsable and internalPlayer must be given the
 * kind the device was created with, since they do not ask the device itself.
 */
#include "Engine/Devices/MidiDeviceFactory.h"

#include "Audio/Midi/FSMidiOutDevice.h"
#include "Audio/Midi/RtMidiOutDevice.h"
#include "Engine/Devices/RtMidiInputPort.h"

std::unique_ptr<MidiOutDevice> DefaultMidiDeviceFactory::createOutput(
    OutputKind kind, DeviceOptionsManager& options)
{
    if (kind == Synthesizer)
        return std::make_unique<FSMidiOutDevice>(&options);
    return std::make_unique<RtMidiOutDevice>();
}

bool DefaultMidiDeviceFactory::isUsable(MidiOutDevice& device, OutputKind kind, int port)
{
    if (kind == Synthesizer)
        return device.getPortCount() > 0;
    // Ports count from 0: with two ports, 0 and 1 pass while -1 and 2 fail.
    return port >= 0 && port < device.getPortCount();
}

PlayerBase* DefaultMidiDeviceFactory::internalPlayer(MidiOutDevice& device, OutputKind kind)
{
    // The cast is unchecked, so the kind must match the device's real class.
    return kind == Synthesizer ? static_cast<FSMidiOutDevice&>(device).player() : nullptr;
}

std::unique_ptr<MidiInputPort> DefaultMidiDeviceFactory::createInput()
{
    return std::make_unique<RtMidiInputPort>();
}
