/*
 * Decodes a stored message on demand; the channel-message accessors rest on statusKind(), which
 * gives -1 for meta, SysEx and too-short messages.
 */
#include "Platform/MidiFile/MidiEvent.h"

namespace midifile {

int MidiEvent::statusKind() const
{
    // Requiring two bytes here is what lets getKeyNumber() read message[1] without its own size
    // test.
    return message.size() >= 2 && message[0] >= 0x80 && message[0] < 0xF0 ? (message[0] & 0xF0) : -1;
}

bool MidiEvent::isNoteOn() const
{
    return statusKind() == 0x90 && message.size() >= 3 && message[2] > 0;
}

bool MidiEvent::isNoteOff() const
{
    const int kind = statusKind();
    return message.size() >= 3 && (kind == 0x80 || (kind == 0x90 && message[2] == 0));
}

bool MidiEvent::isPitchBend() const
{
    return statusKind() == 0xE0 && message.size() >= 3;
}

int MidiEvent::channel() const
{
    return statusKind() < 0 ? -1 : (message[0] & 0x0F);
}

int MidiEvent::getKeyNumber() const
{
    return statusKind() < 0 ? -1 : message[1];
}

int MidiEvent::getVelocity() const
{
    return statusKind() < 0 || message.size() < 3 ? -1 : message[2];
}

int MidiEvent::pitchBendValue() const
{
    // The low seven bits come first: data 00 40 is 8192, the centre, and gives 0.
    return isPitchBend() ? (message[1] | (message[2] << 7)) - 8192 : 0;
}

std::vector<uint8_t> MidiEvent::metaData() const
{
    return isMeta() ? std::vector<uint8_t>(message.begin() + 2, message.end()) : std::vector<uint8_t> {};
}

uint32_t MidiEvent::tempoMicroseconds() const
{
    // Five bytes are 0xFF, the type and three of tempo, as the length is not kept; 07 A1 20 gives
    // 500000.
    if (metaType() != 0x51 || message.size() != 5)
        return 0;
    return (uint32_t { message[2] } << 16) | (uint32_t { message[3] } << 8) | message[4];
}

} // namespace midifile
