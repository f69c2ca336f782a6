/*
 * Encodes channel messages as raw MIDI bytes and sends them through the shared RtMidi output.
 * Every message passes through sendMessage, which drops it unless a port is open. Notes, bends and
 * sound-off calls are also passed to the MidiOutDevice base. RtMidi errors from opening a port or
 * sending are logged here and do not reach the caller.
 */
#include "Audio/Midi/RtMidiOutDevice.h"

#include "Audio/Midi/SharedMidiPorts.h"
#include "Core/Log/Logger.h"

#include <RtMidi.h>

namespace {

constexpr int programChangeStatus = 0xC0;
constexpr int noteOnStatus = 0x90;
constexpr int noteOffStatus = 0x80;
constexpr int controllerStatus = 0xB0;
constexpr int pitchBendStatus = 0xE0;
constexpr int allSoundOffController = 120;
constexpr int highestNote = 127;

} // namespace

RtMidiOutDevice::RtMidiOutDevice()
    : m_out(sharedMidiOut())
{
}

RtMidiOutDevice::~RtMidiOutDevice()
{
    // The same steps as close, named explicitly because virtual dispatch no longer reaches a
    // derived class during destruction.
    MidiOutDevice::close();
    closePort();
}

int RtMidiOutDevice::getPortCount()
{
    return m_out ? static_cast<int>(m_out->getPortCount()) : 0;
}

void RtMidiOutDevice::open(int port)
{
    if (!m_out)
        return;
    try {
        close();
        m_out->openPort(static_cast<unsigned>(port), "RtMidi Output");
        // Set only after openPort has returned; an exception skips this line.
        isOpen = true;
    } catch (const RtMidiError& error) {
        logError(error.getMessage());
    }
}

void RtMidiOutDevice::close()
{
    MidiOutDevice::close();
    closePort();
}

void RtMidiOutDevice::closePort()
{
    if (m_out)
        m_out->closePort();
}

void RtMidiOutDevice::programChange(int channel, int program)
{
    sendMessage(programChangeStatus, channel, program, 0);
}

void RtMidiOutDevice::noteOn(int channel, int note, int velocity)
{
    // A MIDI data byte has its top bit clear, so note 128 (0x80) would read as a status byte.
    if (note > highestNote)
        return;
    // A negative velocity asks for the default. Zero is sent as it is, and MIDI receivers treat a
    // note-on of velocity 0 as a note-off.
    if (velocity < 0)
        velocity = defaultVelocity;
    sendMessage(noteOnStatus, channel, note, velocity);
    MidiOutDevice::noteOn(channel, note, velocity);
}

void RtMidiOutDevice::noteOff(int channel, int note)
{
    if (note > highestNote)
        return;
    sendMessage(noteOffStatus, channel, note, 0);
    MidiOutDevice::noteOff(channel, note);
}

void RtMidiOutDevice::allSoundOff(int channel)
{
    sendMessage(controllerStatus, channel, allSoundOffController, 0);
    MidiOutDevice::allSoundOff(channel);
}

void RtMidiOutDevice::pitchBend(int channel, int value)
{
    MidiOutDevice::pitchBend(channel, value);
    const auto bytes = pitchBendBytes(value);
    sendMessage(pitchBendStatus, channel, bytes[0], bytes[1]);
}

std::array<unsigned char, 2> RtMidiOutDevice::pitchBendBytes(int value)
{
    // Flipping bit 6 of the high part adds the 8192 offset: 0 gives 0x00 0x40, -8192 gives 0x00
    // 0x00 and 8191 gives 0x7F 0x7F.
    return { static_cast<unsigned char>(value & 0x7F),
        static_cast<unsigned char>(((value >> 7) ^ 0x40) & 0x7F) };
}

int RtMidiOutDevice::encodeMessage(int status, int channel, int data1, int data2, unsigned char* bytes)
{
    // The channel fills the low four bits, so 0x90 on channel 2 becomes 0x92; a channel outside
    // 0..15 would change the message kind.
    bytes[0] = static_cast<unsigned char>(status | channel);
    bytes[1] = static_cast<unsigned char>(data1);
    // Written even when the count is 2, so the buffer must have room for three bytes.
    bytes[2] = static_cast<unsigned char>(data2);
    return status == programChangeStatus ? 2 : 3;
}

void RtMidiOutDevice::sendMessage(int status, int channel, int data1, int data2)
{
    if (!isOpen || !m_out)
        return;
    const int count = encodeMessage(status, channel, data1, data2, m_message.data());
    try {
        m_out->sendMessage(m_message.data(), static_cast<size_t>(count));
    } catch (const RtMidiError& error) {
        logError(error.getMessage());
    }
}
