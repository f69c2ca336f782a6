/*
 * Encodes musical events into raw message bytes and appends them to one track of the container.
 * The public add methods build their bytes and end in add(), channel messages by way of
 * addChannel(), and add() checks the selected index. Nothing is sorted here: ticks may come in any
 * order, as MIDIFileWriteMultiTrack sorts them when it writes.
 */
#include "Platform/MidiFile/MIDITrackWriter.h"

#include "Platform/MidiFile/MidiBytes.h"

#include <algorithm>

namespace jdkmidi {

MIDITrackWriter::MIDITrackWriter(MIDIMultiTrack& tracks)
    : m_tracks(tracks)
{
}

void MIDITrackWriter::selectTrack(int index)
{
    // Not checked here; add() tests the index for each event.
    m_track = index;
}

void MIDITrackWriter::add(uint32_t tick, std::vector<uint8_t> bytes)
{
    if (m_track < 0 || m_track >= m_tracks.trackCount())
        return;
    m_tracks.track(m_track).push_back({ tick, std::move(bytes) });
}

void MIDITrackWriter::addText(uint32_t tick, uint8_t type, const std::string& text)
{
    std::vector<uint8_t> bytes { 0xFF, type };
    MidiBytes::appendVarLength(bytes, static_cast<uint32_t>(text.size()));
    bytes.insert(bytes.end(), text.begin(), text.end());
    add(tick, std::move(bytes));
}

void MIDITrackWriter::addTimeSignature(uint32_t tick, uint8_t numerator, uint8_t denominatorPower,
    uint8_t clocksPerClick, uint8_t thirtySecondsPerQuarter)
{
    add(tick, { 0xFF, 0x58, 4, numerator, denominatorPower, clocksPerClick, thirtySecondsPerQuarter });
}

void MIDITrackWriter::addTempo(uint32_t tick, uint32_t microsecondsPerQuarter)
{
    std::vector<uint8_t> bytes { 0xFF, 0x51, 3 };
    // The field has three bytes, so a larger tempo is held at 0xFFFFFF rather than losing its top
    // bits.
    MidiBytes::appendBigEndian(bytes, std::min<uint32_t>(microsecondsPerQuarter, 0xFFFFFF), 3);
    add(tick, std::move(bytes));
}

void MIDITrackWriter::addChannel(
    uint32_t tick, uint8_t kind, int channel, int data1, int data2, bool twoDataBytes)
{
    // Out-of-range values wrap instead of failing: channel 16 becomes 0, and so does note 128.
    std::vector<uint8_t> bytes { static_cast<uint8_t>(kind | (channel & 0x0F)),
        static_cast<uint8_t>(data1 & 0x7F) };
    if (twoDataBytes)
        bytes.push_back(static_cast<uint8_t>(data2 & 0x7F));
    add(tick, std::move(bytes));
}

void MIDITrackWriter::noteOn(uint32_t tick, int channel, int note, int velocity)
{
    addChannel(tick, 0x90, channel, note, velocity, true);
}

void MIDITrackWriter::noteOff(uint32_t tick, int channel, int note, int velocity)
{
    addChannel(tick, 0x80, channel, note, velocity, true);
}

void MIDITrackWriter::pitchBend(uint32_t tick, int channel, int value)
{
    // Shifts the range to 0 to 16383, then sends the low seven bits first: 0 becomes 8192, stored
    // as 00 40.
    const int raw = std::clamp(value, -8192, 8191) + 8192;
    addChannel(tick, 0xE0, channel, raw & 0x7F, raw >> 7, true);
}

void MIDITrackWriter::programChange(uint32_t tick, int channel, int program)
{
    addChannel(tick, 0xC0, channel, program, 0, false);
}

void MIDITrackWriter::addSysEx(uint32_t tick, const std::vector<uint8_t>& message)
{
    // A message without a leading 0xF0 and at least one more byte is dropped; F0 7E F7 is stored
    // as F0 02 7E F7.
    if (message.size() < 2 || message.front() != 0xF0)
        return;
    std::vector<uint8_t> bytes { 0xF0 };
    // In the file the length counts the bytes after the 0xF0.
    MidiBytes::appendVarLength(bytes, static_cast<uint32_t>(message.size() - 1));
    bytes.insert(bytes.end(), message.begin() + 1, message.end());
    add(tick, std::move(bytes));
}

} // namespace jdkmidi
